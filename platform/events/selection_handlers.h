#pragma once
// The selection events a component can handle: the event system sends them to the object
// it holds as selected (see EventSystem::setSelected and the keys it reads).
//
//   select, deselect  the object becomes or stops being the selected one
//   update selected   every frame while selected, before the keys are turned into moves;
//                     a handler that takes the frame's keys for itself (a field being typed
//                     in) calls use(), and no move, submit or cancel follows that frame
//   move              an arrow key went down ("up", "down", "left", "right")
//   submit, cancel    "return" or "escape" went down
#include "platform/math/vector.h"

namespace adv {

enum class MoveDirection { Left, Up, Right, Down };

struct SelectionEventData {
  MoveDirection moveDirection = MoveDirection::Up;
  bool used = false;
  void use() { used = true; }
};

class SelectHandler {
 public:
  virtual ~SelectHandler() = default;
  virtual void onSelect(SelectionEventData& event) = 0;
};

class DeselectHandler {
 public:
  virtual ~DeselectHandler() = default;
  virtual void onDeselect(SelectionEventData& event) = 0;
};

class UpdateSelectedHandler {
 public:
  virtual ~UpdateSelectedHandler() = default;
  virtual void onUpdateSelected(SelectionEventData& event) = 0;
};

class MoveHandler {
 public:
  virtual ~MoveHandler() = default;
  virtual void onMove(SelectionEventData& event) = 0;
};

class SubmitHandler {
 public:
  virtual ~SubmitHandler() = default;
  virtual void onSubmitted(SelectionEventData& event) = 0;
};

class CancelHandler {
 public:
  virtual ~CancelHandler() = default;
  virtual void onCancel(SelectionEventData& event) = 0;
};

}  // namespace adv
