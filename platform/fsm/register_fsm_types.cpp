#include "platform/fsm/register_fsm_types.h"

#include "platform/fsm/fsm.h"
#include "platform/fsm/internal/actions/standard_actions.h"
#include "platform/fsm/internal/fsm_authoring.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void registerFsmTypes(TypeRegistry& registry) {
  registry.add<Fsm>();
  addFsmGlobalsSection(registry);
  actions::registerStandardActions(registry);
}

}  // namespace adv
