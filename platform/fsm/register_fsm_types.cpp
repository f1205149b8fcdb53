/*
 * Enters the state-machine component, the "globals" scene section and the standard actions into a
 * type registry. It keeps no state of its own: everything goes into the registry passed in. Each
 * type has its own add call, so a new standard action needs its header included here and a line in
 * the list below.
 */
#include "platform/fsm/register_fsm_types.h"

#include "platform/fsm/action_builder.h"
#include "platform/fsm/actions/variable_actions.h"
#include "platform/fsm/fsm.h"
#include "platform/fsm/internal/actions/event_actions.h"
#include "platform/fsm/internal/actions/event_property_actions.h"
#include "platform/fsm/internal/actions/get_event_info.h"
#include "platform/fsm/internal/actions/log_action.h"
#include "platform/fsm/internal/actions/logic_actions.h"
#include "platform/fsm/internal/actions/object_actions.h"
#include "platform/fsm/internal/actions/reflection_actions.h"
#include "platform/fsm/internal/actions/wait_action.h"
#include "platform/fsm/internal/fsm_authoring.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void registerFsmTypes(TypeRegistry& registry) {
  registry.add<Fsm>();
  // The loader and the dumper are registered together, so the section read under this key is also
  // the one dumped under it.
  registry.addSceneSection("globals", loadFsmGlobalsSection, dumpFsmGlobalsSection);

  // The standard action library (docs/state-machine-actions.md describes each action).
  using namespace actions;
  // The using-directive makes these names visible as if declared in adv, so a class of the same
  // name there would make its line ambiguous.
  registry.add<SendEvent>();
  registry.add<NextFrameEvent>();

  registry.add<SetBool>();
  registry.add<SetInt>();
  registry.add<SetFloat>();
  registry.add<SetString>();
  registry.add<SetObject>();
  registry.add<IntAdd>();
  registry.add<FloatAdd>();
  registry.add<ResetGlobals>();

  registry.add<IntCompare>();
  registry.add<FloatCompare>();
  registry.add<BoolTest>();
  registry.add<StringCompare>();

  registry.add<Wait>();

  registry.add<CallMethod>();
  registry.add<GetProperty>();
  registry.add<SetProperty>();

  registry.add<ActivateObject>();

  registry.add<SetEventProperties>();
  registry.add<GetEventProperties>();
  registry.add<GetEventInfo>();

  registry.add<Log>();
}

}  // namespace adv
