/*
 * Passes animation clip events on to one referenced state machine. Both registered operations end
 * in sendEventString, so the check for an unset reference is made in one place.
 */
#include "bridge/animation_fsm_event.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void AnimationFSMEvent::reflect(TypeBuilder<AnimationFSMEvent>& type) {
  type.summary("Clip events send a named event to one state machine.")
      .field("fsm", &AnimationFSMEvent::fsm)
      .role(FieldRole::ActiveTarget)
      .field("FSMEvent", &AnimationFSMEvent::FSMEvent)
      .role(FieldRole::EventName)
      .op("sendEvent", &AnimationFSMEvent::sendEvent)
      .op("sendEventString", &AnimationFSMEvent::sendEventString,
          {{"event", FieldRole::EventName}});
}

void AnimationFSMEvent::sendEvent() {
  sendEventString(FSMEvent);
}

void AnimationFSMEvent::sendEventString(const std::string& event) {
  // No test for a running machine is made here, unlike in AnimationFSMEventPlus.
  if (Fsm* target = fsm.get()) target->sendEvent(event);
}

}  // namespace adv
