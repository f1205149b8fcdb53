/*
 * Hands Animator to the registry it is given and keeps no state.
 */
#include "platform/animator/register_animator_types.h"

#include "platform/animator/animator.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void registerAnimatorTypes(TypeRegistry& registry) {
  registry.add<Animator>();
}

}  // namespace adv
