// The selection part of the event system: the selected object, and the keys that move,
// submit and cancel.
#include "platform/scene/scene.h"
#include "platform/events/event_system.h"
#include "platform/events/internal/selection_dispatch.h"

namespace adv {
namespace {

// The object itself or its nearest ancestor with a component that can be selected.
SceneObject* selectHandler(SceneObject* from) {
  for (SceneObject* o = from; o; o = o->parent())
    for (auto& c : o->components())
      if (c->isActiveAndEnabled() && dynamic_cast<SelectHandler*>(c.get())) return o;
  return nullptr;
}

struct KeyMove {
  const char* key;
  MoveDirection direction;
};
// The order decides when several arrows go down in one frame: left wins over up, then right, then
// down.
constexpr KeyMove kMoveKeys[] = {{"left", MoveDirection::Left},
                                 {"up", MoveDirection::Up},
                                 {"right", MoveDirection::Right},
                                 {"down", MoveDirection::Down}};

}  // namespace

void EventSystem::setSelected(SceneObject* object) {
  if (selecting_) return;  // a handler of the change asked for another one
  Ref<SceneObject> next(object);
  if (next == selected_) return;
  selecting_ = true;
  SelectionEventData e;
  // The new object is already in place when "deselect" is sent, so a handler asking for the
  // current selection gets the new one.
  if (Ref<SceneObject> old = std::exchange(selected_, next))
    sendSelectionEvent<DeselectHandler>(*old, "deselect",
                                        [&](DeselectHandler& h) { h.onDeselect(e); });
  if (Ref<SceneObject> now = selected_)
    sendSelectionEvent<SelectHandler>(*now, "select", [&](SelectHandler& h) { h.onSelect(e); });
  selecting_ = false;
}

// Pressing a child of the selected control keeps the selection, as the search climbs to that
// control. Pressing empty space finds no handler and deselects.
void EventSystem::deselectUnlessPressed(SceneObject* hit) {
  if (selected_ && selectHandler(hit) != selected_.get()) setSelected(nullptr);
}

void EventSystem::processSelectionKeys() {
  const Input& in = scene_.input();
  SelectionEventData e;
  if (Ref<SceneObject> selected = selected_)
    sendSelectionEvent<UpdateSelectedHandler>(
        *selected, "update selected", [&](UpdateSelectedHandler& h) { h.onUpdateSelected(e); });
  if (e.used || !sendNavigationEvents || !in.anyKeyDown()) return;
  bool submit = in.getKeyDown("return");
  for (const KeyMove& m : kMoveKeys) {
    if (!in.getKeyDown(m.key)) continue;
    if (!selected_) {
      // This key press only selects; the object gets its first "move" from a later one.
      setSelected(firstSelected.get());
      return;
    }
    // Starts afresh, so nothing the "update selected" handlers left in the data reaches the move.
    e = {};
    e.moveDirection = m.direction;
    sendSelectionEvent<MoveHandler>(*selected_, "move", [&](MoveHandler& h) { h.onMove(e); });
    break;  // one move a frame
  }
  if (submit && !selected_) {
    setSelected(firstSelected.get());
    return;
  }
  // The selection is read again because "move" may have changed it: with an arrow and "return" in
  // one frame, the newly selected object gets the submit.
  if (Ref<SceneObject> selected = selected_; selected && submit)
    sendSelectionEvent<SubmitHandler>(*selected, "submit", [&](SubmitHandler& h) { h.onSubmitted(e); });
  if (Ref<SceneObject> selected = selected_; selected && in.getKeyDown("escape"))
    sendSelectionEvent<CancelHandler>(*selected, "cancel", [&](CancelHandler& h) { h.onCancel(e); });
}

}  // namespace adv
