/*
 * Recognises a double click from two press times and passes it to fireEvent, keeping only the
 * pending time between clicks.
 */
#include "bridge/double_click_fsm_proxy.h"

#include "platform/events/pointer_event_data.h"
#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void DoubleClickFsmProxy::reflect(TypeBuilder<DoubleClickFsmProxy>& type) {
  type.summary("Sends \"Double Click\" to its target on two clicks within 1.5 s.")
      .base<PointerEventProxy>()
      .field("onDoubleClickEvent", &DoubleClickFsmProxy::onDoubleClickEvent)
      .field("lastCilckTime", &DoubleClickFsmProxy::lastClickTime, checks::finite);
}

void DoubleClickFsmProxy::onPointerClick(PointerEventData& event) {
  const float t = event.clickTime;
  if (lastClickTime == 0) {
    lastClickTime = t;
    return;
  }
  // Presses at 10.0 and 11.5 make a pair; 10.0 and 12.0 do not, and 12.0 stays pending for a press
  // at 13.0 to complete.
  const float since = t - lastClickTime;
  if (since >= 0 && since <= kDoubleClickWindow) {
    fireEvent(kDoubleClickLabel, event, onDoubleClickEvent);
    lastClickTime = 0;
  } else {
    lastClickTime = t;
  }
}

}  // namespace adv
