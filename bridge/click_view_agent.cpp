#include "bridge/click_view_agent.h"

namespace adv {

void ClickViewAgent::onCreate() {
  eventTarget.targetObject = &sceneObject();
}

void ClickViewAgent::onPointerClick(PointerEventData& event) {
  fireEvent(kClickLabel, event, onDoubleClickEvent);
}

}  // namespace adv
