/*
 * Copies the runtime's last pointer event into the action's outputs once per entry of the state,
 * so later events show only after the state is entered again.
 */
#include "bridge/actions/get_pointer_event_info.h"

#include "platform/events/pointer_event_data.h"
#include "platform/fsm/action_builder.h"
#include "platform/fsm/fsm_runtime.h"

namespace adv {

void GetPointerEventInfo::reflect(TypeBuilder<GetPointerEventInfo>& type) {
  type.summary(
          "Stores the position, delta, press position, button, pointer id and click count of "
          "the last pointer event, then finishes.")
      .output("position", &GetPointerEventInfo::position)
      .output("delta", &GetPointerEventInfo::delta)
      .output("pressPosition", &GetPointerEventInfo::pressPosition)
      .output("button", &GetPointerEventInfo::button)
      .output("pointerId", &GetPointerEventInfo::pointerId)
      .output("clickCount", &GetPointerEventInfo::clickCount);
}

void GetPointerEventInfo::onEnter() {
  // Comes before the null check so that the early return also leaves the action finished.
  finish();
  const PointerEventData* event = fsmRuntime().lastPointerEvent.get();
  // Without an event the outputs keep whatever values they already had.
  if (!event) return logWarning("no pointer event yet");
  position.set(event->position);
  delta.set(event->delta);
  pressPosition.set(event->pressPosition);
  // Stores the enumerator's number, so renumbering the enum would change what state machines read.
  button.set(static_cast<int>(event->button));
  pointerId.set(event->pointerId);
  clickCount.set(event->clickCount);
}

}  // namespace adv
