#include "bridge/click_fsm_proxy.h"

namespace adv {

void ClickFsmProxy::onPointerClick(PointerEventData& event) {
  fireEvent(kClickLabel, event, onClickEvent);
}

}  // namespace adv
