/*
 * Adds the component that receives tween callbacks to the given type registry.
 */
#include "platform/tween/register_tween_types.h"

#include "platform/reflect/type_registry.h"
#include "platform/tween/tween_action.h"

namespace adv {

void registerTweenTypes(TypeRegistry& registry) {
  registry.add<TweenCallbackReceiver>();
}

}  // namespace adv
