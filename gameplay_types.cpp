/*
 * Fills a type registry by passing it on to the platform's registration.
 */
#include "gameplay_types.h"

#include "platform/reflect/type_registry.h"
#include "platform/register_types.h"

namespace adv {

void registerAllTypes(TypeRegistry& registry) {
  registerPlatformTypes(registry);
}

}  // namespace adv
