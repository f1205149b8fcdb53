#include "bridge/actions/event_info_actions.h"

#include "platform/fsm/fsm_runtime.h"

namespace adv {

void ClearEventInfo::onEnter() {
  fsmRuntime().clearEventData();
  finish();
}

void SetEventArray::reset() {
  key = {};
  value = {};
  copyValues = true;
}

void SetEventArray::onEnter() {
  finish();
  auto& table = fsmRuntime().eventProperties;
  if (!table) table = std::make_shared<FsmEventProperties>();
  if (!copyValues.value() && value.isVariable())
    return table->follow(key.value(), *value.variable());
  table->set(key.value(), value.toValue());
}

}  // namespace adv
