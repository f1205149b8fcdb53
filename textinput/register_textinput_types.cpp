#include "textinput/register_textinput_types.h"

#include "platform/reflect/type_registry.h"
#include "textinput/filter_help.h"

namespace adv {

void registerTextInputTypes(TypeRegistry& registry) {
  registry.add<FilterHelp>();
}

}  // namespace adv
