#include "widgets/register_widget_types.h"

#include "widgets/type_writer.h"

namespace adv {

void registerWidgetTypes(TypeRegistry& registry) {
  registerTypeWriterTypes(registry);
}

}  // namespace adv
