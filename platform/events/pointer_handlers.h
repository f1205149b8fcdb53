#pragma once
// The pointer events a component can handle: it inherits the interface of each kind it
// wants, and the event system calls it on the object the event is for. Every handler gets
// the pointer's data (pointer_event_data.h).
//
// Which objects get what (see EventSystem for when):
//   enter, exit     every object the pointer comes into or leaves, the hit object and each
//                   of its ancestors, deepest first
//   down            the hit object or its nearest ancestor with a down handler
//   up, click       the object that took the press; a click only when the pointer is
//                   released over the same click handler it was pressed on
//   potential drag, begin drag, drag, end drag
//                   the hit object's nearest ancestor-or-self with a drag handler
//   drop            the object under the pointer (or its nearest ancestor with a drop
//                   handler) when a drag ends
//   scroll          the object under the pointer or its nearest ancestor with a scroll handler
// Only components that are enabled, on objects active in the hierarchy and not being
// destroyed, receive events.
#include <string_view>

namespace adv {

class PointerEventData;

// In the order in which content binds them (pointer_event_kinds.h).
enum class PointerEventKind {
  Click,
  Down,
  Up,
  Enter,
  Exit,
  InitializePotentialDrag,
  BeginDrag,
  Drag,
  EndDrag,
  Drop,
  Scroll
};

// The name of a kind, as log lines show it ("pointer enter", "begin drag", ...).
std::string_view pointerEventName(PointerEventKind kind);

class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void onPointerEnter(PointerEventData& event) = 0;
};

class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void onPointerExit(PointerEventData& event) = 0;
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void onPointerDown(PointerEventData& event) = 0;
};

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void onPointerUp(PointerEventData& event) = 0;
};

class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void onPointerClick(PointerEventData& event) = 0;
};

// Offered when a press lands on a drag handler, before any drag begins (a scroll view stops
// its inertia here; clearing `useDragThreshold` lets the drag begin on the first movement).
class InitializePotentialDragHandler {
 public:
  virtual ~InitializePotentialDragHandler() = default;
  virtual void onInitializePotentialDrag(PointerEventData& event) = 0;
};

class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void onBeginDrag(PointerEventData& event) = 0;
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void onDrag(PointerEventData& event) = 0;
};

class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void onEndDrag(PointerEventData& event) = 0;
};

class DropHandler {
 public:
  virtual ~DropHandler() = default;
  virtual void onDrop(PointerEventData& event) = 0;
};

class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void onScroll(PointerEventData& event) = 0;
};

// Optional: a component that implements several handler interfaces but wants only some
// kinds at a given time (content bindings with nothing bound for a kind) says so here, and
// the event looks further up the hierarchy as if the component did not handle it.
class PointerEventFilter {
 public:
  virtual ~PointerEventFilter() = default;
  virtual bool handlesPointerEvent(PointerEventKind kind) const = 0;
};

}  // namespace adv
