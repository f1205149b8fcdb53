/*
 * Turns entering and leaving an animator state into state-machine events. Both hooks go through
 * sendTo, which looks for the machine named FSMName on the animator's own object.
 */
#include "bridge/animator_state_fsm_event.h"

#include "platform/animator/animator.h"
#include "platform/fsm/fsm.h"
#include "platform/fsm/fsm_events.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void AnimatorStateFSMEvent::reflect(TypeBuilder<AnimatorStateFSMEvent>& type) {
  type.summary("Animator state hook: sends events to a named state machine on enter and exit.")
      .field("FSMName", &AnimatorStateFSMEvent::FSMName)
      .field("EnterEvent", &AnimatorStateFSMEvent::EnterEvent)
      .role(FieldRole::EventName)
      .field("ExitEvent", &AnimatorStateFSMEvent::ExitEvent)
      .role(FieldRole::EventName);
}

void AnimatorStateFSMEvent::onStateEnter(Animator& animator, const AnimatorStateInfo&) {
  sendTo(animator, EnterEvent);
}

void AnimatorStateFSMEvent::onStateExit(Animator& animator, const AnimatorStateInfo&) {
  sendTo(animator, ExitEvent);
}

void AnimatorStateFSMEvent::sendTo(Animator& animator, const std::string& event) const {
  // The lookup is repeated for each event and nothing is cached, so a change to FSMName applies
  // from the next one. Without a match the event is dropped silently.
  if (Fsm* fsm = findFsm(animator.sceneObject(), FSMName)) fsm->sendEvent(event);
}

}  // namespace adv
