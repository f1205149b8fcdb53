/*
 * Adds the TimedLog component type to the registry it is given.
 */
#include "platform/log/register_log_types.h"

#include "platform/log/timed_log.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void registerLogTypes(TypeRegistry& registry) {
  registry.add<TimedLog>();
}

}  // namespace adv
