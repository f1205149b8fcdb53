/*
 * Decides whether a dropped item is accepted and reports the outcome as an event, either to one
 * chosen state machine or through the object.
 */
#include "game/item_target.h"

#include <algorithm>

#include "platform/fsm/fsm_events.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene_object.h"

namespace adv {

void ItemTarget::reflect(TypeBuilder<ItemTarget>& type) {
  type.summary("Takes the inventory items it accepts; each sends its name as an event.")
      .field("accepts", &ItemTarget::accepts)
      .role(FieldRole::EventName)
      .field("fsm", &ItemTarget::fsm)
      .role(FieldRole::ActiveTarget)
      .sends(kRefused, "to fsm, when an item it does not accept is dropped on it")
      .op("offer", std::function([](ItemTarget& t, std::string item) { t.offer(item); }),
          {"item"});
}

bool ItemTarget::offer(const std::string& item) {
  // The name must match an entry exactly, including case. An empty `accepts` refuses every item.
  const bool taken = std::find(accepts.begin(), accepts.end(), item) != accepts.end();
  send(taken ? std::string_view(item) : kRefused);
  return taken;
}

void ItemTarget::send(std::string_view event) {
  // A set `fsm` receives the event alone; the object is used only when the reference gives
  // nothing.
  if (Fsm* target = fsm.get())
    target->sendEvent(event);
  else
    sendEventToObject(sceneObject(), event, false);
}

}  // namespace adv
