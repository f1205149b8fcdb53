/*
 * Gives the pointer proxies their default target and their shared sending step. Creation settles
 * the target, enabling asks for the scene's event system, and a derived proxy's handler later ends
 * in fireEvent.
 */
#include "bridge/pointer_event_proxy.h"

#include <memory>

#include "platform/events/event_system.h"
#include "platform/events/pointer_event_data.h"
#include "platform/fsm/fsm_runtime.h"
#include "platform/log/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"

namespace adv {

// debug and eventTarget; a derived proxy declares them first with base<PointerEventProxy>().
void PointerEventProxy::reflect(TypeBuilder<PointerEventProxy>& type) {
  type.field("debug", &PointerEventProxy::debug)
      .field("eventTarget", &PointerEventProxy::eventTarget);
}

void PointerEventProxy::onCreate() {
  // An object already stored in the target is kept, as are targets in other modes.
  if (eventTarget.mode == EventTargetMode::Owner && !eventTarget.targetObject)
    eventTarget.targetObject = &sceneObject();
}

void PointerEventProxy::onEnable() {
  EventSystem::of(scene());
}

void PointerEventProxy::fireEvent(std::string_view label, const PointerEventData& pointer,
                                  const NamedEvent& event) {
  if (debug) engineLog().logf("{}{} on {}", label, pointer.pointerId, sceneObject().name());
  FsmRuntime& runtime = fsmRuntime();
  // Recorded before sending, so state machines reacting to the event can already read it; the copy
  // does not depend on the caller's object staying alive.
  runtime.lastPointerEvent = std::make_shared<const PointerEventData>(pointer);
  event.SendEvent(runtime.sceneSender.get(), eventTarget, scene());
}

}  // namespace adv
