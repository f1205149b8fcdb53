#include "platform/register_types.h"

#include "platform/reflect/type_registry.h"
#include "platform/ui/text.h"

namespace adv {

void registerPlatformTypes(TypeRegistry& registry) {
  registerUiTypes(registry);
}

}  // namespace adv
