/*
 * Registers the event components that content can use and adds the check for unreachable pointer
 * handlers to those run at load.
 */
#include "platform/events/register_event_types.h"

#include "platform/events/internal/pointer_reach_check.h"
#include "platform/events/internal/selection_defaults.h"
#include "platform/events/pointer_event_bindings.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void registerEventTypes(TypeRegistry& registry) {
  registry.add<PointerEventBindings>();
  registry.add<SelectionDefaults>();
  registry.addLoadCheck(warnOfUnreachablePointerHandlers);
}

}  // namespace adv
