#pragma once
// InputFieldCharsLimitation: caps the text of the input field on its own object at
// `maxChars` bytes of UTF-8 (a lone surrogate counts as the 3 bytes of U+FFFD), so that wide
// characters use more of the limit. 0 or less: no limit.
//
//   onChange(mText)  bound to the field's onValueChanged. Within the limit: nothing. Else
//                    cuts the text after its last whole character within the limit and
//                    writes the result into the field (which notifies again, now within).
//                    A surrogate pair is dropped whole, never split into a lone surrogate.
#include <string>

#include "platform/controls/input_field.h"
#include "platform/scene/component.h"

namespace adv {

class InputFieldCharsLimitation : public Component {
  ADV_COMPONENT(InputFieldCharsLimitation, "InputFieldCharsLimitation")
 public:
  int maxChars = 10;
  Ref<InputField> field;

  void onCreate() override;
  void onChange(std::u16string mText);

  static void reflect(TypeBuilder<InputFieldCharsLimitation>& type);
};

}  // namespace adv
