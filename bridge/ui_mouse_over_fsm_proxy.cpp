#include "bridge/ui_mouse_over_fsm_proxy.h"

namespace adv {

void UiMouseOverFsmProxy::onPointerEnter(PointerEventData& event) {
  fireEvent(kEnterLabel, event, onPointEnterEvent);
}

void UiMouseOverFsmProxy::onPointerExit(PointerEventData& event) {
  fireEvent(kExitLabel, event, onPointExitEvent);
}

void UiMouseOverFsmProxy::onPointerDown(PointerEventData& event) {
  fireEvent(kDownLabel, event, onPointDowntEvent);
}

}  // namespace adv
