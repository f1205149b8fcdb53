/*
 * Acts on two stores in the FSM runtime: ClearEventInfo renews the current event data, and
 * SetEventArray writes one entry of the event-properties table.
 */
#include "bridge/actions/event_info_actions.h"

#include "platform/fsm/action_builder.h"
#include "platform/fsm/fsm_runtime.h"

namespace adv {

void ClearEventInfo::reflect(TypeBuilder<ClearEventInfo>& type) {
  type.summary("Replaces the current event data with a new, empty record.");
}

void ClearEventInfo::onEnter() {
  fsmRuntime().clearEventData();
  finish();
}

void SetEventArray::reflect(TypeBuilder<SetEventArray>& type) {
  type.summary(
          "Sets the event-properties entry key to the array: a copy with copyValues, else the "
          "variable.")
      .param("key", &SetEventArray::key)
      .param("value", &SetEventArray::value)
      .param("copyValues", &SetEventArray::copyValues, true);
}

void SetEventArray::onEnter() {
  finish();
  // Bound by reference, so a table made here is installed in the runtime itself.
  auto& table = fsmRuntime().eventProperties;
  if (!table) table = std::make_shared<FsmEventProperties>();
  // An array that is not a variable has nothing to follow, so it goes through set() even when
  // copyValues is false.
  if (!copyValues.value() && value.isVariable())
    return table->follow(key.value(), *value.variable());
  table->set(key.value(), value.toValue());
}

}  // namespace adv
