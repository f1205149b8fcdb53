/*
 * Exposes two selection settings as content fields and copies them to the scene's event system on
 * enabling.
 */
#include "platform/events/internal/selection_defaults.h"

#include "platform/events/event_system.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"

namespace adv {

void SelectionDefaults::reflect(TypeBuilder<SelectionDefaults>& type) {
  type.summary("The first selected object and the navigation switch of the event system.")
      .field("firstSelected", &SelectionDefaults::firstSelected)
      .field("sendNavigationEvents", &SelectionDefaults::sendNavigationEvents);
}

void SelectionDefaults::onEnable() {
  EventSystem& events = EventSystem::of(scene());
  // Overwrites what the event system held; a field changed afterwards has no effect there until
  // the next enabling.
  events.firstSelected = firstSelected;
  events.sendNavigationEvents = sendNavigationEvents;
}

}  // namespace adv
