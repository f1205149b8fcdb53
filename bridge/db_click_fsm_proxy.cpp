/*
 * Pairs clicks by their press times and sends the double-click event when the second falls inside
 * the window. The pending first click is carried between calls in lastCilckTime, where 0 means
 * none.
 */
#include "bridge/db_click_fsm_proxy.h"

#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"
#include "platform/ui/pointer_event_data.h"

namespace adv {

void DBClickFsmProxy::reflect(TypeBuilder<DBClickFsmProxy>& type) {
  type.summary("Sends \"Double Click\" to its target on two clicks within 1.5 s.")
      .base<PointerEventProxy>()
      .field("onDoubleClickEvent", &DBClickFsmProxy::onDoubleClickEvent)
      .field("lastCilckTime", &DBClickFsmProxy::lastCilckTime, checks::finite);
}

void DBClickFsmProxy::onPointerClick(PointerEventData& event) {
  const float t = event.clickTime;
  if (lastCilckTime == 0) {
    lastCilckTime = t;
    return;
  }
  const float since = t - lastCilckTime;
  if (since >= 0 && since <= kDoubleClickWindow) {
    fireEvent(kDoubleClickLabel, event, onDoubleClickEvent);
    // Clearing the pending time makes a third quick click start a new pair.
    lastCilckTime = 0;
  } else {
    lastCilckTime = t;
  }
}

}  // namespace adv
