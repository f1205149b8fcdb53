#include "textinput/input_field_chars_limitation.h"

#include "platform/reflect/type_registry.h"
#include "platform/text/text_utils.h"

namespace adv {

void InputFieldCharsLimitation::reflect(TypeBuilder<InputFieldCharsLimitation>& type) {
  type.summary("Caps the input field on its object at maxChars bytes of UTF-8.")
      .needs<InputField>()
      .field("maxChars", &InputFieldCharsLimitation::maxChars)
      .readOnly("field", ValueCodec<Ref<InputField>>::type(),
                [](const InputFieldCharsLimitation& c) { return Value(Ref<Component>(c.field.get())); })
      .op("onChange", &InputFieldCharsLimitation::onChange, {"mText"});
}

void InputFieldCharsLimitation::onCreate() {
  field = getComponent<InputField>();
}

void InputFieldCharsLimitation::onChange(std::u16string mText) {
  if (maxChars <= 0) return;
  // One pass: a pasted text of any length is cut at once, at its last whole character
  // within the limit.
  size_t kept = unitsWithinBytes(mText, static_cast<size_t>(maxChars), TextEncoding::Utf8);
  if (kept == mText.size()) return;
  mText.resize(kept);
  if (InputField* f = field.get()) f->setText(std::move(mText));
}

}  // namespace adv
