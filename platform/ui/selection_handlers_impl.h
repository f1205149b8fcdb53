/*
 * Delivers a selection event to those components of one object that implement the handler
 * interface H, and tells whether any was called.
 */
#pragma once
// The template part of selection_handlers.h.
#include <exception>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/event_dispatch.h"

namespace adv {

template <class H, class F>
bool sendSelectionEvent(SceneObject& object, const char* eventName, F&& call) {
  if (!object.activeInHierarchy() || beingDestroyed(object)) return false;
  // The receivers are listed before the first call and each is checked again before its own,
  // because a handler may disable or destroy the ones after it.
  std::vector<Ref<Component>> handlers;
  for (auto& c : object.components())
    if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) handlers.emplace_back(c.get());
  bool sent = false;
  for (auto& ref : handlers) {
    Component* c = ref.get();
    if (!c || !c->isActiveAndEnabled() || c->destroyPending()) continue;
    // Set before the call, so a handler that throws still counts as reached.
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
