/*
 * Delivers a pointer event of one kind to the components of a scene object that implement the
 * matching handler interface. takesPointerEvent is the one test of whether a component may receive
 * an event; both the search for a handling object and the delivery itself rest on it.
 * sendPointerEvent calls every eligible component of a single object, while
 * sendPointerEventUpwards first climbs to the nearest object that has one. An exception from a
 * handler is logged and does not keep the remaining handlers from running.
 */
#include "platform/ui/event_dispatch.h"

#include <exception>
#include <string_view>
#include <vector>

#include "platform/log/log.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/pointer_event_data.h"

namespace adv {
namespace {

template <class H>
bool is(const Component& c) {
  // A cast across the class hierarchy: the handler interface need not derive from Component,
  // because the object's runtime type decides.
  return dynamic_cast<const H*>(&c) != nullptr;
}

bool implements(const Component& c, PointerEventKind kind) {
  switch (kind) {
    case PointerEventKind::Enter:
      return is<PointerEnterHandler>(c);
    case PointerEventKind::Exit:
      return is<PointerExitHandler>(c);
    case PointerEventKind::Down:
      return is<PointerDownHandler>(c);
    case PointerEventKind::Up:
      return is<PointerUpHandler>(c);
    case PointerEventKind::Click:
      return is<PointerClickHandler>(c);
    case PointerEventKind::InitializePotentialDrag:
      return is<InitializePotentialDragHandler>(c);
    case PointerEventKind::BeginDrag:
      return is<BeginDragHandler>(c);
    case PointerEventKind::Drag:
      return is<DragHandler>(c);
    case PointerEventKind::EndDrag:
      return is<EndDragHandler>(c);
    case PointerEventKind::Drop:
      return is<DropHandler>(c);
    case PointerEventKind::Scroll:
      return is<ScrollHandler>(c);
  }
  return false;
}

// The casts are to references, so a component without the interface would throw std::bad_cast;
// callers must have passed it through takesPointerEvent with the same kind first. A new event kind
// needs a case here, in implements and in pointerEventName.
void invoke(Component& c, PointerEventKind kind, PointerEventData& e) {
  switch (kind) {
    case PointerEventKind::Enter:
      return dynamic_cast<PointerEnterHandler&>(c).onPointerEnter(e);
    case PointerEventKind::Exit:
      return dynamic_cast<PointerExitHandler&>(c).onPointerExit(e);
    case PointerEventKind::Down:
      return dynamic_cast<PointerDownHandler&>(c).onPointerDown(e);
    case PointerEventKind::Up:
      return dynamic_cast<PointerUpHandler&>(c).onPointerUp(e);
    case PointerEventKind::Click:
      return dynamic_cast<PointerClickHandler&>(c).onPointerClick(e);
    case PointerEventKind::InitializePotentialDrag:
      return dynamic_cast<InitializePotentialDragHandler&>(c).onInitializePotentialDrag(e);
    case PointerEventKind::BeginDrag:
      return dynamic_cast<BeginDragHandler&>(c).onBeginDrag(e);
    case PointerEventKind::Drag:
      return dynamic_cast<DragHandler&>(c).onDrag(e);
    case PointerEventKind::EndDrag:
      return dynamic_cast<EndDragHandler&>(c).onEndDrag(e);
    case PointerEventKind::Drop:
      return dynamic_cast<DropHandler&>(c).onDrop(e);
    case PointerEventKind::Scroll:
      return dynamic_cast<ScrollHandler&>(c).onScroll(e);
  }
}

}  // namespace

const char* pointerEventName(PointerEventKind kind) {
  switch (kind) {
    case PointerEventKind::Enter:
      return "pointer enter";
    case PointerEventKind::Exit:
      return "pointer exit";
    case PointerEventKind::Down:
      return "pointer down";
    case PointerEventKind::Up:
      return "pointer up";
    case PointerEventKind::Click:
      return "pointer click";
    case PointerEventKind::InitializePotentialDrag:
      return "potential drag";
    case PointerEventKind::BeginDrag:
      return "begin drag";
    case PointerEventKind::Drag:
      return "drag";
    case PointerEventKind::EndDrag:
      return "end drag";
    case PointerEventKind::Drop:
      return "drop";
    case PointerEventKind::Scroll:
      return "scroll";
  }
  return "pointer event";
}

bool beingDestroyed(const SceneObject& object) {
  // Starts at the object itself and goes on to the root, because a pending destruction of any
  // ancestor takes the object with it.
  for (const SceneObject* o = &object; o; o = o->parent())
    if (o->destroyPending()) return true;
  return false;
}

bool takesPointerEvent(const Component& c, PointerEventKind kind) {
  if (!c.isActiveAndEnabled() || c.destroyPending() || !implements(c, kind)) return false;
  if (beingDestroyed(c.sceneObject())) return false;
  // Implementing the interface is not the last word: a component that is also a PointerEventFilter
  // can decline single kinds, and then the search upwards passes it by as if it had no handler.
  auto* filter = dynamic_cast<const PointerEventFilter*>(&c);
  return !filter || filter->handlesPointerEvent(kind);
}

bool hasPointerHandler(const SceneObject& object, PointerEventKind kind) {
  if (!object.activeInHierarchy()) return false;
  for (auto& c : object.components())
    if (takesPointerEvent(*c, kind)) return true;
  return false;
}

SceneObject* pointerEventHandler(SceneObject* from, PointerEventKind kind) {
  // The starting object is tried first, and a null start gives null.
  for (SceneObject* o = from; o; o = o->parent())
    if (hasPointerHandler(*o, kind)) return o;
  return nullptr;
}

bool sendPointerEvent(SceneObject& target, PointerEventKind kind, PointerEventData& event) {
  if (!target.activeInHierarchy()) return false;
  // Handlers are collected first: a handler may add or remove components.
  Ref<SceneObject> object(&target);
  // Held as Refs rather than plain pointers, so that a component destroyed by an earlier handler
  // reads as null in the loop below.
  std::vector<Ref<Component>> handlers;
  for (auto& c : target.components())
    if (takesPointerEvent(*c, kind)) handlers.emplace_back(c.get());
  bool sent = false;
  for (auto& ref : handlers) {
    Component* c = ref.get();
    // Asked again just before the call, since an earlier handler may have destroyed or disabled
    // this component, or marked its object for destruction.
    if (!c || !takesPointerEvent(*c, kind)) continue;
    // Set before the call, so a handler that throws still counts as having been sent the event.
    sent = true;
    // Cleared for each handler, so after the loop the flag tells only what the last one called
    // left in it.
    event.used = false;
    // Read before the call: the handler may destroy its own component, and the report must then
    // not go through the pointer. The object's path is guarded by its Ref for the same reason.
    std::string_view type = c->typeName();
    auto report = [&](std::string_view what) {
      engineLog().errorf("EventSystem: the {} handler {} on {} failed: {}", pointerEventName(kind),
                         type, object ? object->path() : "a destroyed object", what);
    };
    try {
      invoke(*c, kind, event);
    } catch (const std::exception& e) {
      report(e.what());
    } catch (...) {
      report("unknown error");
    }
  }
  return sent;
}

SceneObject* sendPointerEventUpwards(SceneObject* from, PointerEventKind kind,
                                     PointerEventData& event) {
  SceneObject* handler = pointerEventHandler(from, kind);
  // Only this nearest object receives the event, not the ancestors above it. It is returned
  // whatever its handlers did, even if they threw.
  if (handler) sendPointerEvent(*handler, kind, event);
  return handler;
}

}  // namespace adv
