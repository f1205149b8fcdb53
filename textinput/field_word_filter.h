#pragma once
// FieldWordFilter: masks the sensitive words of the input field `field` with the shared word list
// (see FilterHelp).
//
//   onChange()  bound to the field's onValueChanged or onEndEdit: reads the field's text,
//               runs a fresh filter over it, writes the result back into the field (always,
//               even unchanged) and logs "on filter " + the text read + " " + the result.
//               Without a field it does nothing.
//
// Writing a masked text raises the field's onValueChanged, and so, when bound there, a
// second onChange, which finds nothing left to mask. A list whose words turn up again in
// their own mask (a word of asterisks) would grow the text without end that way: a call
// made from within a call made from within onChange is refused with a warning.
#include "platform/controls/input_field.h"
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class FieldWordFilter : public Component {
  ADV_COMPONENT(FieldWordFilter, "PingBi")
 public:
  Ref<InputField> field;

  void onChange();

  static void reflect(TypeBuilder<FieldWordFilter>& type);

 private:
  int depth_ = 0;  // onChange calls running, the outer one included
};

}  // namespace adv
