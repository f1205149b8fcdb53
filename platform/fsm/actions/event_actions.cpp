/*
 * Two actions that raise events, one on entering its state and one a frame later. SendEvent picks
 * its receivers by `to` and passes its own state machine along as the sender. NextFrameEvent notes
 * the frame at entry and compares against it on each update.
 */
#include "platform/fsm/internal/actions/event_actions.h"

#include "platform/fsm/action_builder.h"
#include <fmt/format.h>

#include "platform/fsm/fsm.h"
#include "platform/fsm/fsm_events.h"
#include "platform/scene/scene.h"
#include "platform/text/utf.h"

namespace adv::actions {

void SendEvent::reflect(TypeBuilder<SendEvent>& type) {
  type.summary(
          "Sends an event to its own state machine, the state machines on an object, one state machine or all of them; then finishes.")
      .param("event", &SendEvent::event)
      .param("to", &SendEvent::to)
      .param("target", &SendEvent::target)
      .param("includeChildren", &SendEvent::includeChildren, false)
      .param("fsmName", &SendEvent::fsmName, u"");
}

void SendEvent::onEnter() {
  // Done before anything else, so the action counts as finished on every path below, including a
  // none event or a target that is gone.
  finish();
  if (event.isNone()) return;
  switch (to) {
    case SendEventTo::Self:
      raiseEvent(event);
      return;
    case SendEventTo::All:
      broadcastEvent(scene(), event.name(), &fsm());
      return;
    case SendEventTo::Object:
      if (SceneObject* o = resolve(target))
        sendEventToObject(*o, event.name(), includeChildren.value(), &fsm());
      return;
    case SendEventTo::StateMachine: {
      // A state machine given directly as the target wins, and `fsmName` is then not consulted;
      // otherwise the object is searched by that name, or by type alone when it is empty.
      Fsm* receiver = dynamic_cast<Fsm*>(target.givenComponent());
      const std::string name = u8(fsmName.value());
      if (!receiver) {
        SceneObject* o = resolve(target);
        if (!o) return;
        receiver = name.empty() ? o->getComponent<Fsm>() : findFsm(*o, name);
        if (!receiver) {
          logWarning(fmt::format("no state machine {}on {}",
                                 name.empty() ? "" : "named \"" + name + "\" ", o->path()));
          return;
        }
      }
      receiver->sendEvent(event.name(), &fsm());
      return;
    }
  }
}

void NextFrameEvent::onEnter() {
  enteredFrame_ = scene().time().frameCount();
}

void NextFrameEvent::onUpdate() {
  // An update may still come in the frame of entry: entered in frame 10, it waits there and raises
  // the event at the first update with a count of 11 or more.
  if (scene().time().frameCount() <= enteredFrame_) return;
  finish();
  raiseEvent(event);
}

void NextFrameEvent::reflect(TypeBuilder<NextFrameEvent>& type) {
  type.summary(
          "Raises an event on its own state machine in the next frame, then finishes.")
      .param("event", &NextFrameEvent::event);
}

}  // namespace adv::actions
