/*
 * Runs the call lists that content bound to pointer events. Each handler method ignores the event
 * data and hands its kind to run(), which invokes the list stored for that kind.
 * handlesPointerEvent() reads the same lists, so what the component takes follows what is bound at
 * that moment. reflect() exposes the lists as content properties by walking the table of kinds.
 */
#include "platform/events/pointer_event_bindings.h"

#include <string>
#include <utility>

#include "platform/events/event_system.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"

namespace adv {

void PointerEventBindings::onEnable() {
  EventSystem::of(scene());
}

void PointerEventBindings::run(PointerEventKind kind) const {
  const CallList& list = callsFor(kind);
  // A kind can arrive with no calls: with only "up" bound, the press is taken too, and its Down
  // ends here.
  if (list.empty()) return;
  // The label names the binding, e.g. "/Map#PointerEventBindings.onClick" for a click on /Map.
  list.invoke(sceneObject().path() + "#" + std::string(kTypeName) + "." +
              std::string(pointerEventKind(kind).fieldName));
}

void PointerEventBindings::onPointerEnter(PointerEventData&) {
  run(PointerEventKind::Enter);
}
void PointerEventBindings::onPointerExit(PointerEventData&) {
  run(PointerEventKind::Exit);
}
void PointerEventBindings::onPointerDown(PointerEventData&) {
  run(PointerEventKind::Down);
}
void PointerEventBindings::onPointerUp(PointerEventData&) {
  run(PointerEventKind::Up);
}
void PointerEventBindings::onPointerClick(PointerEventData&) {
  run(PointerEventKind::Click);
}
void PointerEventBindings::onBeginDrag(PointerEventData&) {
  run(PointerEventKind::BeginDrag);
}
void PointerEventBindings::onDrag(PointerEventData&) {
  run(PointerEventKind::Drag);
}
void PointerEventBindings::onEndDrag(PointerEventData&) {
  run(PointerEventKind::EndDrag);
}
void PointerEventBindings::onDrop(PointerEventData&) {
  run(PointerEventKind::Drop);
}
void PointerEventBindings::onScroll(PointerEventData&) {
  run(PointerEventKind::Scroll);
}

bool PointerEventBindings::handlesPointerEvent(PointerEventKind kind) const {
  auto bound = [&](PointerEventKind k) { return !callsFor(k).empty(); };
  using K = PointerEventKind;
  switch (kind) {
    case K::Down:  // the release goes to the object that took the press
      return bound(K::Down) || bound(K::Up);
    // The drag kinds answer alike, so calls bound only to onEndDrag still make this object the
    // drag's handler from the start.
    case K::InitializePotentialDrag:
    case K::BeginDrag:
    case K::Drag:
    case K::EndDrag:
      return bound(K::BeginDrag) || bound(K::Drag) || bound(K::EndDrag);
    default:
      return bound(kind);
  }
}

void PointerEventBindings::reflect(TypeBuilder<PointerEventBindings>& type) {
  using B = PointerEventBindings;
  type.summary("Pointer events of an element bound to lists of calls.");
  for (const PointerEventKindInfo& info : pointerEventKinds()) {
    // InitializePotentialDrag has no field name, so it gets no property.
    if (info.fieldName.empty()) continue;
    type.property<CallList>(
        std::string(info.fieldName), [k = info.kind](const B& b) { return b.callsFor(k); },
        [k = info.kind](B& b, CallList calls) { b.callsFor(k) = std::move(calls); });
  }
}

}  // namespace adv
