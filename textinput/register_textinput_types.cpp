/*
 * Adds the text input component types to the registry passed in, keeping no state of its own
 * between calls.
 */
#include "textinput/register_textinput_types.h"

#include "platform/reflect/type_registry.h"
#include "textinput/field_word_filter.h"
#include "textinput/filter_help.h"
#include "textinput/input_field_chars_limitation.h"
#include "textinput/input_navigator.h"

namespace adv {

void registerTextInputTypes(TypeRegistry& registry) {
  registry.add<FilterHelp>();
  registry.add<InputFieldCharsLimitation>();
  registry.add<InputNavigator>();
  registry.add<FieldWordFilter>();
}

}  // namespace adv
