/*
 * Forwards each pointer click straight to the inherited fireEvent, with no state of its own, so
 * two quick clicks send the event twice.
 */
#include "bridge/click_fsm_proxy.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void ClickFsmProxy::reflect(TypeBuilder<ClickFsmProxy>& type) {
  type.summary("Sends \"Click\" to its target on every click.")
      .base<PointerEventProxy>()
      .field("onClickEvent", &ClickFsmProxy::onClickEvent);
}

void ClickFsmProxy::onPointerClick(PointerEventData& event) {
  fireEvent(kClickLabel, event, onClickEvent);
}

}  // namespace adv
