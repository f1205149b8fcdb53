#include "widgets/register_widget_types.h"

#include "platform/reflect/type_registry.h"
#include "widgets/pointer_feedback.h"
#include "widgets/type_writer.h"

namespace adv {

void registerWidgetTypes(TypeRegistry& registry) {
  registry.add<TypeWriter>();
  registry.add<UiMouseOverScale>();
  registry.add<UiMouseSound>();
  registry.add<UiMouseSoundPlus>();
  registry.add<MouseOverPlaySound>();
  registry.add<ToggleisOnScale>();
}

}  // namespace adv
