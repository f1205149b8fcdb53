#pragma once
// Delivery of selection events to the handler components of an object (the event system's
// own part of selection_handlers.h).
#include <exception>
#include <string>

#include "platform/log/log.h"
#include "platform/scene/scene_object.h"
#include "platform/events/internal/event_dispatch.h"
#include "platform/events/internal/handler_snapshot.h"
#include "platform/events/selection_handlers.h"

namespace adv {

// Calls `call(handler)` for every live component of the object implementing H; a failing
// handler is logged and the others still run. True when there was one.
template <class H, class F>
bool sendSelectionEvent(SceneObject& object, const char* eventName, F&& call) {
  if (!object.activeInHierarchy() || beingDestroyed(object)) return false;
  HandlerSnapshot handlers(object, [](Component& c) {
    return c.isActiveAndEnabled() && dynamic_cast<H*>(&c);
  });
  bool sent = false;
  for (size_t i = 0; i < handlers.size(); ++i) {
    Component* c = handlers[i];
    if (!c || !c->isActiveAndEnabled() || c->destroyPending()) continue;
    sent = true;
    try {
      call(*dynamic_cast<H*>(c));
    } catch (const std::exception& e) {
      engineLog().errorf("EventSystem: the {} handler {} on {} failed: {}", eventName,
                         c->typeName(), object.path(), e.what());
    }
  }
  return sent;
}

}  // namespace adv
