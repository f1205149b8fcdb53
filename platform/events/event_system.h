#pragma once
// The scene's pointer event system: turns the frame's mouse and touch input into pointer,
// drag, drop and scroll events on interface elements and scene objects.
//
// When: at the start of the update phase (the services' beforeUpdate), after the physics
// steps and before any component's onUpdate, so that components see this frame's pointer
// events already handled. It first places the elements of every live canvas.
//
// It is created on first use (EventSystem::of); canvases and pointer bindings create it
// when they are enabled, and a component handling pointer events on scene objects outside
// any canvas calls EventSystem::of(scene()) when it is enabled.
//
// What is under a pointer: the topmost interface element, else the nearest scene object
// with a collider (interface elements block the scene behind them); see raycastAll.
//
// One pointer model for the mouse and for touches. Each frame, for every pointer:
//   - hover: the pointer enters the hit object and all its ancestors and leaves the objects
//     it is no longer over (exit before enter, deepest first). The mouse hovers all the time;
//     a touch enters when it begins and leaves everything when it ends.
//   - press (button down, touch began): "down" goes to the nearest down handler from the hit
//     object up; the press target is that object, else the nearest click handler. The click
//     handler is chosen now, and a drag handler is offered a potential drag.
//   - movement while pressed: once the pointer is `dragThreshold` pixels from where it was
//     pressed, the drag begins (begin drag), then every movement is a drag. When the drag
//     goes to another object than the press, the press target gets "up" and no click
//     follows.
//   - release (button up, touch ended): "up" to the press target; "click" when the pointer
//     is released over the click handler it was pressed on, else "drop" to the object under
//     the pointer (when dragging); then "end drag". A cancelled touch ends like a release but
//     neither clicks nor drops.
//   - scroll: the wheel's movement goes to the nearest scroll handler under the mouse.
// A button pressed and released within one frame (or a touch that began and ended within
// it) is a press followed by a release. The mouse takes part from the first frame it moves,
// presses or scrolls. Click counting: a press on the same target as the previous press,
// within 0.3 s of real time, counts one more; any other press counts 1.
//
// Selection: one object at a time is the selected one (a control that keys act on). A
// press selects what it lands on: the press first deselects unless the object with a
// selection handler nearest the hit (itself or an ancestor) is already selected, and a
// selectable control then selects itself. After the pointers, every frame: the selected
// object gets "update selected"; then, unless that took the keys (a field being typed in)
// or navigation events are off, the arrow keys send "move", "return" sends "submit" and
// "escape" sends "cancel" to it. With nothing selected, an arrow key or "return" selects
// `firstSelected`.
#include <map>
#include <memory>
#include <vector>

#include "platform/scene/scene.h"
#include "platform/physics/physics_world.h"
#include "platform/events/interface_raycast.h"
#include "platform/events/pointer_event_data.h"
#include "platform/events/raycast_result.h"

namespace adv {

class Canvas;

class EventSystem : public SceneService {
 public:
  static constexpr int kDefaultDragThreshold = 10;    // pixels
  static constexpr float kMultiClickInterval = 0.3f;  // seconds of real time

  explicit EventSystem(Scene& scene);
  ~EventSystem() override;

  // The scene's event system, created on first use.
  static EventSystem& of(Scene& scene);

  int dragThreshold = kDefaultDragThreshold;

  // Everything under a screen point: interface elements topmost first, then scene objects
  // nearest first.
  std::vector<RaycastResult> raycastAll(Vector2 screenPoint);
  // The first of those (what the pointer events go to), or an invalid result.
  RaycastResult raycast(Vector2 screenPoint);
  // Interface elements only, topmost first.
  std::vector<RaycastResult> raycastInterfaceAll(Vector2 screenPoint);

  // The data of a pointer that has been seen (mouse ids -1 to -3, touches their finger id),
  // or nullptr.
  const PointerEventData* pointer(int pointerId) const;
  // Whether the pointer is over an interface element.
  bool isPointerOverInterface(int pointerId = PointerEventData::kMouseLeftId) const;

  void addCanvas(Canvas& canvas);
  void removeCanvas(Canvas& canvas);

  // The selected object (none once it is gone), and changing it: the old one gets
  // "deselect", the new one "select". Selecting the selected object does nothing; a change
  // asked for while one is under way is refused.
  SceneObject* currentSelected() const { return selected_.get(); }
  void setSelected(SceneObject* object);
  Ref<SceneObject> firstSelected;  // what keys select when nothing is
  bool sendNavigationEvents = true;

  void beforeUpdate() override;

  // What a saved game keeps of the pointers: each one's position, the objects it is inside
  // (paths, deepest first), the target of its last press and its click count, with whether
  // the mouse takes part and the selected object. A press in progress is not kept: a save
  // waits while pressing() is true.
  struct PointerRecord {
    int id = PointerEventData::kMouseLeftId;
    bool touch = false;
    Vector2 position;
    std::vector<std::string> hovered;
    std::string lastPress;
    int clickCount = 0;
    float clickTime = 0;
  };
  bool pressing() const;
  bool mouseSeen() const { return mouseSeen_; }
  std::vector<PointerRecord> pointerRecords() const;
  // Puts them back, finding objects by path; sends no events.
  void restorePointers(bool mouseSeen, const std::vector<PointerRecord>& records,
                       const std::string& selected);

 private:
  struct PointerState;
  PointerState& state(int pointerId, Vector2 position);
  void processMouse();
  void processTouches();
  void processPointer(PointerState& p, bool pressed, bool released, bool held, bool cancelled);
  void updateHover(PointerState& p, SceneObject* target);
  // raycast() on root canvases already put in drawing order.
  RaycastResult raycastOn(const std::vector<Canvas*>& ordered, Vector2 screenPoint);
  void press(PointerState& p);
  void move(PointerState& p);
  void release(PointerState& p, bool cancelled);
  void deselectUnlessPressed(SceneObject* hit);
  void processSelectionKeys();

  Scene& scene_;
  bool mouseSeen_ = false;
  std::vector<Ref<Canvas>> canvases_;
  std::map<int, std::unique_ptr<PointerState>> pointers_;
  Ref<SceneObject> selected_;
  bool selecting_ = false;
  // Buffers kept from frame to frame: the canvas order (worked out once at the start of the
  // frame, and again for a ray cast after handlers ran), hit lists and hover chains.
  CanvasOrder canvasOrder_;
  std::vector<RaycastResult> hits_, canvasHits_;
  std::vector<RaycastHit> sceneHits_;
  std::vector<Ref<SceneObject>> chain_, left_, entered_;
};

}  // namespace adv
