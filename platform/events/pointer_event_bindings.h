#pragma once
// Pointer events of an element (or of a scene object with a collider) bound by content to
// calls: each field is a call list run when that event reaches the object, e.g.
//
//   {"type": "PointerEventBindings",
//    "onClick": [{"target": "/Map#MapClicker", "method": "click", "args": []}]}
//
// Content fields: the field names of pointer_event_kinds.h (onClick, onPointerDown,
// onPointerUp, onPointerEnter, onPointerExit, onBeginDrag, onDrag, onEndDrag, onDrop,
// onScroll). The component takes only the events it
// has calls for, so an element with nothing bound for drags lets a drag reach the scroll
// view it lies in. A press is taken when "down" or "up" has calls (the release goes to the
// object that took the press); a drag when any of the three drag events has calls.
#include <array>

#include "platform/scene_files/call_list.h"
#include "platform/scene/component.h"
#include "platform/events/pointer_event_kinds.h"

namespace adv {

class PointerEventBindings : public Component,
                             public PointerEnterHandler,
                             public PointerExitHandler,
                             public PointerDownHandler,
                             public PointerUpHandler,
                             public PointerClickHandler,
                             public BeginDragHandler,
                             public DragHandler,
                             public EndDragHandler,
                             public DropHandler,
                             public ScrollHandler,
                             public PointerEventFilter {
  ADV_COMPONENT(PointerEventBindings, "PointerEventBindings")
 public:
  // The calls bound to each kind (none for a kind that has no field).
  std::array<CallList, kPointerEventKindCount> calls;
  CallList& callsFor(PointerEventKind kind) { return calls[static_cast<size_t>(kind)]; }
  const CallList& callsFor(PointerEventKind kind) const { return calls[static_cast<size_t>(kind)]; }

  void onEnable() override;
  static void reflect(TypeBuilder<PointerEventBindings>& type);

  void onPointerEnter(PointerEventData& event) override;
  void onPointerExit(PointerEventData& event) override;
  void onPointerDown(PointerEventData& event) override;
  void onPointerUp(PointerEventData& event) override;
  void onPointerClick(PointerEventData& event) override;
  void onBeginDrag(PointerEventData& event) override;
  void onDrag(PointerEventData& event) override;
  void onEndDrag(PointerEventData& event) override;
  void onDrop(PointerEventData& event) override;
  void onScroll(PointerEventData& event) override;
  bool handlesPointerEvent(PointerEventKind kind) const override;

 private:
  void run(PointerEventKind kind) const;
};

}  // namespace adv
