#pragma once
// What the event system knows about one pointer (a mouse button or a finger), handed to
// every pointer, drag, drop and scroll handler. The data of a pointer lives on between
// events; a handler that wants to keep it copies it.
//
// Pointer ids: the mouse buttons are -1 (left), -2 (right) and -3 (middle); a touch has its
// finger id (0 and up).
#include <vector>

#include "platform/events/raycast_result.h"
#include "platform/math/math.h"
#include "platform/scene/object.h"

namespace adv {

class SceneObject;

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

class PointerEventData {
 public:
  static constexpr int kMouseLeftId = -1;
  static constexpr int kMouseRightId = -2;
  static constexpr int kMouseMiddleId = -3;

  int pointerId = kMouseLeftId;
  PointerButton button = PointerButton::Left;  // touches count as the left button
  Vector2 position;                            // screen pixels from the bottom-left corner
  Vector2 delta;                               // movement since the pointer's previous event
  Vector2 pressPosition;                       // where the current (or last) press began
  Vector2 scrollDelta;                         // wheel movement this frame (mouse only)

  // Consecutive clicks on the same object, each pressed within 0.3 s real time of the
  // previous one, count up; any other click counts 1.
  int clickCount = 0;
  float clickTime = 0;  // real seconds since start-up of the latest press

  RaycastResult pointerCurrentRaycast;    // what is under the pointer now
  RaycastResult pointerPressRaycast;      // what was under it when pressed
  Ref<SceneObject> pointerEnter;          // the deepest object the pointer has entered
  std::vector<Ref<SceneObject>> hovered;  // every object it is inside, deepest first
  Ref<SceneObject> pointerPress;          // the object handling the current press
  Ref<SceneObject> rawPointerPress;       // the object hit when pressed
  Ref<SceneObject> lastPress;             // the press target of the previous press
  Ref<SceneObject> pointerClick;          // the click handler chosen when pressed
  Ref<SceneObject> pointerDrag;           // the drag handler of the current press
  bool eligibleForClick = false;          // a release now would still click
  bool dragging = false;
  bool useDragThreshold = true;  // a drag handler may clear it when offered a potential drag
  // Set by a handler to mark the event as taken care of; cleared before each event.
  bool used = false;

  SceneObject* objectUnderPointer() const { return pointerCurrentRaycast.object.get(); }
  bool isPointerMoving() const { return delta.x != 0 || delta.y != 0; }
  bool isScrolling() const { return scrollDelta.x != 0 || scrollDelta.y != 0; }
  void use() { used = true; }
};

}  // namespace adv
