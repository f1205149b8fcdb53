/*
 * Turns pointer events on an element into runs of the call lists set on it. Each handler passes
 * its own list to `run`, while handlesPointerEvent reports, from which lists hold calls, the kinds
 * of event the element answers to. The event data itself is not passed on to the calls.
 */
#include "platform/ui/pointer_event_bindings.h"

#include <string>

#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"
#include "platform/ui/event_system.h"

namespace adv {

void PointerEventBindings::onEnable() {
  EventSystem::of(scene());
}

// The label given to `invoke` joins the object's path, the type name and the field, ending in
// ".onClick" for a click. An empty list returns first, so no string is built for it.
void PointerEventBindings::run(const CallList& calls, std::string_view field) const {
  if (calls.empty()) return;
  calls.invoke(sceneObject().path() + "#" + std::string(kTypeName) + "." + std::string(field));
}

void PointerEventBindings::onPointerEnter(PointerEventData&) {
  run(onPointerEnterCalls, "onPointerEnter");
}
void PointerEventBindings::onPointerExit(PointerEventData&) {
  run(onPointerExitCalls, "onPointerExit");
}
void PointerEventBindings::onPointerDown(PointerEventData&) {
  run(onPointerDownCalls, "onPointerDown");
}
void PointerEventBindings::onPointerUp(PointerEventData&) {
  run(onPointerUpCalls, "onPointerUp");
}
void PointerEventBindings::onPointerClick(PointerEventData&) {
  run(onClickCalls, "onClick");
}
void PointerEventBindings::onBeginDrag(PointerEventData&) {
  run(onBeginDragCalls, "onBeginDrag");
}
void PointerEventBindings::onDrag(PointerEventData&) {
  run(onDragCalls, "onDrag");
}
void PointerEventBindings::onEndDrag(PointerEventData&) {
  run(onEndDragCalls, "onEndDrag");
}
void PointerEventBindings::onDrop(PointerEventData&) {
  run(onDropCalls, "onDrop");
}
void PointerEventBindings::onScroll(PointerEventData&) {
  run(onScrollCalls, "onScroll");
}

bool PointerEventBindings::handlesPointerEvent(PointerEventKind kind) const {
  switch (kind) {
    case PointerEventKind::Enter:
      return !onPointerEnterCalls.empty();
    case PointerEventKind::Exit:
      return !onPointerExitCalls.empty();
    case PointerEventKind::Down:
      // An element with only onPointerUp calls answers for Down as well; its onPointerDown then
      // finds an empty list and does nothing.
      return !onPointerDownCalls.empty() || !onPointerUpCalls.empty();
    case PointerEventKind::Up:
      return !onPointerUpCalls.empty();
    case PointerEventKind::Click:
      return !onClickCalls.empty();
    // The drag kinds stand or fall together: with only onDrag filled, BeginDrag and EndDrag count
    // as handled too, though their own lists run nothing.
    case PointerEventKind::InitializePotentialDrag:
    case PointerEventKind::BeginDrag:
    case PointerEventKind::Drag:
    case PointerEventKind::EndDrag:
      return !onBeginDragCalls.empty() || !onDragCalls.empty() || !onEndDragCalls.empty();
    case PointerEventKind::Drop:
      return !onDropCalls.empty();
    case PointerEventKind::Scroll:
      return !onScrollCalls.empty();
  }
  // Reached only by a value outside the cases above.
  return false;
}

// The names here match the ones the handlers pass to `run`, so a label points at the field that
// holds the calls; rename both together.
void PointerEventBindings::reflect(TypeBuilder<PointerEventBindings>& type) {
  using B = PointerEventBindings;
  type.summary("Pointer events of an element bound to lists of calls.")
      .field("onClick", &B::onClickCalls)
      .field("onPointerDown", &B::onPointerDownCalls)
      .field("onPointerUp", &B::onPointerUpCalls)
      .field("onPointerEnter", &B::onPointerEnterCalls)
      .field("onPointerExit", &B::onPointerExitCalls)
      .field("onBeginDrag", &B::onBeginDragCalls)
      .field("onDrag", &B::onDragCalls)
      .field("onEndDrag", &B::onEndDragCalls)
      .field("onDrop", &B::onDropCalls)
      .field("onScroll", &B::onScrollCalls);
}

}  // namespace adv
