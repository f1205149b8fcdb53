#include "world/register_world_types.h"

namespace adv {

void registerWorldTypes(TypeRegistry& registry) {
  registerWorldNavigationTypes(registry);
  registerWorldDepthTypes(registry);
}

}  // namespace adv
