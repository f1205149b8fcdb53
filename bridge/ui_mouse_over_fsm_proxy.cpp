/*
 * Maps three pointer callbacks one to one onto named events through the inherited fireEvent. No
 * hover or press state is kept, so an exit is sent without checking that an enter came first.
 */
#include "bridge/ui_mouse_over_fsm_proxy.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void UiMouseOverFsmProxy::reflect(TypeBuilder<UiMouseOverFsmProxy>& type) {
  type.summary("Sends \"Point Enter\", \"Point Exit\" and \"Point Down\" to its target.")
      .base<PointerEventProxy>()
      .field("onPointEnterEvent", &UiMouseOverFsmProxy::onPointEnterEvent)
      .field("onPointExitEvent", &UiMouseOverFsmProxy::onPointExitEvent)
      .field("onPointDowntEvent", &UiMouseOverFsmProxy::onPointDowntEvent);
}

void UiMouseOverFsmProxy::onPointerEnter(PointerEventData& event) {
  fireEvent(kEnterLabel, event, onPointEnterEvent);
}

void UiMouseOverFsmProxy::onPointerExit(PointerEventData& event) {
  fireEvent(kExitLabel, event, onPointExitEvent);
}

// The event data is not examined here, so a press is forwarded whichever button or pointer caused
// it.
void UiMouseOverFsmProxy::onPointerDown(PointerEventData& event) {
  fireEvent(kDownLabel, event, onPointDowntEvent);
}

}  // namespace adv
