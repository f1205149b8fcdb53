#include "widgets/register_widget_types.h"

#include "platform/reflect/type_registry.h"
#include "widgets/type_writer.h"

namespace adv {

void registerWidgetTypes(TypeRegistry& registry) {
  registry.add<TypeWriter>();
}

}  // namespace adv
