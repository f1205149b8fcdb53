/*
 * Delivers one named event along the route that the target's mode selects.
 */
#include "bridge/event_target.h"

#include "platform/fsm/fsm_events.h"
#include "platform/fsm/fsm_runtime.h"

namespace adv {

bool NamedEvent::SendEvent(Fsm* sender, const EventTarget& target, Scene& scene) const {
  Fsm* from = sender ? sender : &fsmRuntime().defaultSender();
  switch (target.mode) {
    // Owner is not resolved here: it reads targetObject just as GivenObject does, so the holder
    // must fill it in beforehand, as PointerEventProxy::onCreate does.
    case EventTargetMode::Owner:
    case EventTargetMode::GivenObject:
      if (SceneObject* object = target.targetObject.get())
        sendEventToObject(*object, eventName, target.includeChildren, from);
      break;
    case EventTargetMode::BroadcastAll:
      broadcastEvent(scene, eventName, from);
      break;
    case EventTargetMode::GivenStateMachine:
      if (Fsm* fsm = target.stateMachine.get()) fsm->sendEvent(eventName, from);
      break;
  }
  return true;
}

}  // namespace adv
