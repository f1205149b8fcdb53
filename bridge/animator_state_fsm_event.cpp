#include "bridge/animator_state_fsm_event.h"

#include "platform/animator/animator.h"
#include "platform/fsm/fsm.h"
#include "platform/fsm/fsm_events.h"

namespace adv {

void AnimatorStateFSMEvent::onStateEnter(Animator& animator, const AnimatorStateInfo&) {
  sendTo(animator, EnterEvent);
}

void AnimatorStateFSMEvent::onStateExit(Animator& animator, const AnimatorStateInfo&) {
  sendTo(animator, ExitEvent);
}

void AnimatorStateFSMEvent::sendTo(Animator& animator, const std::string& event) const {
  if (Fsm* fsm = findFsm(animator.sceneObject(), FSMName)) fsm->sendEvent(event);
}

}  // namespace adv
