#include "bridge/register_bridge_types.h"

namespace adv {

void registerBridgeTypes(TypeRegistry& registry) {
  registerBridgeComponentTypes(registry);
  registerBridgeActionTypes(registry);
}

}  // namespace adv
