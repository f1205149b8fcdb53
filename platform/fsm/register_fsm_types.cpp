#include "platform/fsm/register_fsm_types.h"

#include "platform/fsm/actions/standard_actions.h"
#include "platform/fsm/fsm_authoring.h"

namespace adv {

void registerFsmTypes(TypeRegistry& registry) {
  registerFsmComponent(registry);
  actions::registerStandardActions(registry);
}

}  // namespace adv
