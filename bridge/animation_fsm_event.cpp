#include "bridge/animation_fsm_event.h"

namespace adv {

void AnimationFSMEvent::sendEvent() {
  sendEventString(FSMEvent);
}

void AnimationFSMEvent::sendEventString(const std::string& event) {
  if (Fsm* target = fsm.get()) target->sendEvent(event);
}

}  // namespace adv
