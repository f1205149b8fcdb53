#include "platform/register_types.h"

#include "platform/reflect/type_registry.h"

namespace adv {

void registerPlatformTypes(TypeRegistry& registry) {
  (void)registry;
}

}  // namespace adv
