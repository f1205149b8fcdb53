#include "platform/ui/register_ui_types.h"

#include "platform/reflect/type_registry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_event_bindings.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace adv {

void registerUiTypes(TypeRegistry& registry) {
  registry.add<Text>();
  registry.add<Image>();
  registry.add<RectTransform>();
  registry.add<Canvas>();
  registry.add<PointerEventBindings>();
}

}  // namespace adv
