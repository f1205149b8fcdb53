/*
 * Holds the constant table that ties each pointer event kind to its names and to the handler
 * interface that receives it. The entry() template makes each row's two functions: one tests by
 * dynamic_cast whether a component implements the interface, the other casts and calls its method.
 * Lookups use the kind's value as the index, so the rows must keep the order of the enumeration,
 * which a compile-time check enforces.
 */
#include "platform/events/pointer_event_kinds.h"

#include "platform/scene/component.h"

namespace adv {
namespace {

// The entry of one kind, whose handler interface is H and whose handler method is `method`.
template <class H, void (H::*method)(PointerEventData&)>
constexpr PointerEventKindInfo entry(PointerEventKind kind, std::string_view logName,
                                     std::string_view fieldName) {
  // The interface and method are template arguments, so the lambdas capture nothing and convert to
  // plain function pointers. The second casts to a reference, which throws std::bad_cast when the
  // component lacks the interface; ask handledBy before send.
  return {kind, logName, fieldName,
          [](const Component& c) { return dynamic_cast<const H*>(&c) != nullptr; },
          [](Component& c, PointerEventData& e) { (dynamic_cast<H&>(c).*method)(e); }};
}

using K = PointerEventKind;

constexpr std::array<PointerEventKindInfo, kPointerEventKindCount> kKinds = {{
    entry<PointerClickHandler, &PointerClickHandler::onPointerClick>(K::Click, "pointer click",
                                                                     "onClick"),
    entry<PointerDownHandler, &PointerDownHandler::onPointerDown>(K::Down, "pointer down",
                                                                  "onPointerDown"),
    entry<PointerUpHandler, &PointerUpHandler::onPointerUp>(K::Up, "pointer up", "onPointerUp"),
    entry<PointerEnterHandler, &PointerEnterHandler::onPointerEnter>(K::Enter, "pointer enter",
                                                                     "onPointerEnter"),
    entry<PointerExitHandler, &PointerExitHandler::onPointerExit>(K::Exit, "pointer exit",
                                                                  "onPointerExit"),
    entry<InitializePotentialDragHandler,
          &InitializePotentialDragHandler::onInitializePotentialDrag>(K::InitializePotentialDrag,
                                                                      "potential drag", ""),
    entry<BeginDragHandler, &BeginDragHandler::onBeginDrag>(K::BeginDrag, "begin drag",
                                                            "onBeginDrag"),
    entry<DragHandler, &DragHandler::onDrag>(K::Drag, "drag", "onDrag"),
    entry<EndDragHandler, &EndDragHandler::onEndDrag>(K::EndDrag, "end drag", "onEndDrag"),
    entry<DropHandler, &DropHandler::onDrop>(K::Drop, "drop", "onDrop"),
    entry<ScrollHandler, &ScrollHandler::onScroll>(K::Scroll, "scroll", "onScroll"),
}};

// With the Down and Up rows swapped, index 1 would hold kind 2 and the build would fail. A
// forgotten last row fails too: it is zero-filled, so its kind reads as Click (0), not 10.
constexpr bool inEnumerationOrder() {
  for (size_t i = 0; i < kKinds.size(); ++i)
    if (static_cast<size_t>(kKinds[i].kind) != i) return false;
  return true;
}
static_assert(inEnumerationOrder(), "the table lists the kinds in the order of the enumeration");

}  // namespace

const std::array<PointerEventKindInfo, kPointerEventKindCount>& pointerEventKinds() {
  return kKinds;
}

std::string_view pointerEventName(PointerEventKind kind) {
  return pointerEventKind(kind).logName;
}

}  // namespace adv
