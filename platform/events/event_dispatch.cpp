/*
 * Decides which components may take a pointer event and delivers it to them. The search climbs
 * from an object through its parents to the first one with a willing handler; sending calls the
 * willing components of one object only. The upward variant joins the two, so an event stops at
 * the nearest handling object and does not bubble further.
 */
#include "platform/events/internal/event_dispatch.h"

#include <string_view>

#include "platform/events/internal/handler_snapshot.h"
#include "platform/events/pointer_event_data.h"
#include "platform/events/pointer_event_kinds.h"
#include "platform/log/guard.h"
#include "platform/log/log.h"
#include "platform/scene/scene_object.h"

namespace adv {

bool beingDestroyed(const SceneObject& object) {
  for (const SceneObject* o = &object; o; o = o->parent())
    if (o->destroyPending()) return true;
  return false;
}

bool takesPointerEvent(const Component& c, PointerEventKind kind) {
  if (!c.isActiveAndEnabled() || c.destroyPending() || !pointerEventKind(kind).handledBy(c))
    return false;
  if (beingDestroyed(c.sceneObject())) return false;
  auto* filter = dynamic_cast<const PointerEventFilter*>(&c);
  // A component without the filter takes each kind its handler interfaces cover; with one, the
  // filter has the last word.
  return !filter || filter->handlesPointerEvent(kind);
}

bool hasPointerHandler(const SceneObject& object, PointerEventKind kind) {
  if (!object.activeInHierarchy()) return false;
  for (auto& c : object.components())
    if (takesPointerEvent(*c, kind)) return true;
  return false;
}

SceneObject* pointerEventHandler(SceneObject* from, PointerEventKind kind) {
  for (SceneObject* o = from; o; o = o->parent())
    if (hasPointerHandler(*o, kind)) return o;
  return nullptr;
}

bool sendPointerEvent(SceneObject& target, PointerEventKind kind, PointerEventData& event) {
  if (!target.activeInHierarchy()) return false;
  Ref<SceneObject> object(&target);
  HandlerSnapshot handlers(target, [&](Component& c) { return takesPointerEvent(c, kind); });
  bool sent = false;
  for (size_t i = 0; i < handlers.size(); ++i) {
    Component* c = handlers[i];
    // Tested again right before the call, because an earlier handler may have disabled or
    // destroyed this component since the snapshot was taken.
    if (!c || !takesPointerEvent(*c, kind)) continue;
    sent = true;
    event.used = false;
    // Read before the call: the handler may destroy its own component, and the failure message
    // still needs the name.
    std::string_view type = c->typeName();
    guardCallback([&] { pointerEventKind(kind).send(*c, event); },
                  [&] {
                    return fmt::format("EventSystem: the {} handler {} on {}",
                                       pointerEventName(kind), type,
                                       object ? object->path() : "a destroyed object");
                  });
  }
  return sent;
}

SceneObject* sendPointerEventUpwards(SceneObject* from, PointerEventKind kind,
                                     PointerEventData& event) {
  SceneObject* handler = pointerEventHandler(from, kind);
  if (handler) sendPointerEvent(*handler, kind, event);
  return handler;
}

}  // namespace adv
