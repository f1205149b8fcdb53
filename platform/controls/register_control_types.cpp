/*
 * Adds the control component types to the registry. Selectable, which Button and InputField name
 * as their reflected base, is registered along with them and comes first.
 */
#include "platform/controls/register_control_types.h"

#include "platform/controls/button.h"
#include "platform/controls/input_field.h"
#include "platform/controls/scroll_rect.h"
#include "platform/controls/slider.h"
#include "platform/controls/toggle.h"
#include "platform/controls/toggle_group.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void registerControlTypes(TypeRegistry& registry) {
  registry.add<Selectable>();
  registry.add<Button>();
  registry.add<Toggle>();
  registry.add<ToggleGroup>();
  registry.add<Slider>();
  registry.add<InputField>();
  registry.add<ScrollRect>();
}

}  // namespace adv
