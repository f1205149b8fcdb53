/*
 * Binds the proxy to its own object at creation, then passes each click to the inherited
 * fireEvent.
 */
#include "bridge/click_view_agent.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void ClickViewAgent::reflect(TypeBuilder<ClickViewAgent>& type) {
  type.summary("Sends \"Double Click\" to its own object's state machines on every click.")
      .base<PointerEventProxy>()
      .field("onDoubleClickEvent", &ClickViewAgent::onDoubleClickEvent);
}

void ClickViewAgent::onCreate() {
  // The base onCreate is not called: its conditional default would be overwritten by this
  // assignment anyway.
  eventTarget.targetObject = &sceneObject();
}

void ClickViewAgent::onPointerClick(PointerEventData& event) {
  fireEvent(kClickLabel, event, onDoubleClickEvent);
}

}  // namespace adv
