#include "widgets/register_widget_types.h"

#include "platform/reflect/type_registry.h"
#include "widgets/layout_adjusters.h"
#include "widgets/scroll_watcher.h"
#include "widgets/type_writer.h"

namespace adv {

void registerWidgetTypes(TypeRegistry& registry) {
  registry.add<TypeWriter>();
  registry.add<ScrollWatcher>();
  registry.add<ScrollViewTouch>();
  registry.add<TextPerfectWidth>();
  registry.add<TextNOBold>();
  registry.add<RefreshUI>();
  registry.add<ImagePlus>();
}

}  // namespace adv
