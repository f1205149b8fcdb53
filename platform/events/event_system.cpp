/*
 * Turns the frame's input into pointer events. Canvases are placed first, then the mouse, the
 * touches and the selection keys are handled in that order. Mouse buttons and touches share one
 * path: a ray cast fills the pointer's data, and processPointer turns the button changes into
 * press, move and release, which send the events. The state in pointers_ outlives a touch, so that
 * a later press can still count as a multiple click. Handlers run in the middle of these steps and
 * may destroy objects, hence the Ref copies and the repeated null checks.
 */
#include "platform/events/event_system.h"

#include <algorithm>
#include <array>

#include "platform/events/interface_raycast.h"
#include "platform/events/internal/event_dispatch.h"
#include "platform/events/scene_raycast.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_hook.h"

namespace adv {
namespace {

// Canvases hand themselves to their scene's event system. Set as the program starts, before
// any scene exists; the canvases' module cannot name the event system (see canvas_hook.h).
[[maybe_unused]] const bool canvasHookSet = [] {
  setCanvasHook({[](Canvas& canvas) { EventSystem::of(canvas.scene()).addCanvas(canvas); },
                 [](Canvas& canvas) {
                   // Looks the service up instead of calling of(), so that taking a canvas out
                   // does not create an event system.
                   if (auto* events = canvas.scene().findService<EventSystem>())
                     events->removeCanvas(canvas);
                 }});
  return true;
}();

}  // namespace

struct EventSystem::PointerState {
  PointerEventData data;
  // Touches update their hover in press, move and release; the mouse is hovered once a frame in
  // processMouse instead.
  bool touch = false;
  bool down = false;  // a press is in progress
};

EventSystem::EventSystem(Scene& scene) : scene_(scene) {}
EventSystem::~EventSystem() = default;

EventSystem& EventSystem::of(Scene& scene) {
  return scene.service<EventSystem>();
}

bool EventSystem::pressing() const {
  // The drag flag matters while a release is being handled: down is already cleared then, but
  // dragging stays set until "end drag" has been sent.
  for (auto& [id, p] : pointers_)
    if (p->down || p->data.dragging) return true;
  return false;
}

std::vector<EventSystem::PointerRecord> EventSystem::pointerRecords() const {
  std::vector<PointerRecord> out;
  for (auto& [id, p] : pointers_) {
    PointerRecord r;
    r.id = id;
    r.touch = p->touch;
    r.position = p->data.position;
    for (auto& o : p->data.hovered)
      if (o) r.hovered.push_back(o->path());
    if (SceneObject* last = p->data.lastPress.get()) r.lastPress = last->path();
    r.clickCount = p->data.clickCount;
    r.clickTime = p->data.clickTime;
    out.push_back(std::move(r));
  }
  return out;
}

void EventSystem::restorePointers(bool mouseSeen, const std::vector<PointerRecord>& records,
                                  const std::string& selected) {
  mouseSeen_ = mouseSeen;
  pointers_.clear();
  for (const PointerRecord& r : records) {
    PointerState& p = state(r.id, r.position);
    p.touch = r.touch;
    p.data.pointerId = r.id;
    p.data.position = r.position;
    p.data.hovered.clear();
    for (auto& path : r.hovered)
      if (SceneObject* o = scene_.findByPath(path)) p.data.hovered.emplace_back(o);
    // The list runs deepest first, so its front is the object the pointer entered. If that object
    // is no longer found, the nearest restored ancestor takes its place.
    p.data.pointerEnter = p.data.hovered.empty() ? nullptr : p.data.hovered.front().get();
    p.data.lastPress = r.lastPress.empty() ? nullptr : scene_.findByPath(r.lastPress);
    p.data.clickCount = r.clickCount;
    p.data.clickTime = r.clickTime;
  }
  selected_ = selected.empty() ? nullptr : scene_.findByPath(selected);
}

void EventSystem::addCanvas(Canvas& canvas) {
  std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
  if (std::find(canvases_.begin(), canvases_.end(), Ref<Canvas>(&canvas)) == canvases_.end())
    canvases_.emplace_back(&canvas);
}

void EventSystem::removeCanvas(Canvas& canvas) {
  Ref<Canvas> gone(&canvas);
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c == gone; });
}

std::vector<RaycastResult> EventSystem::raycastAll(Vector2 screenPoint) {
  std::vector<RaycastResult> out;
  raycastInterface(scene_, canvasOrder_.compute(canvases_), screenPoint, out, canvasHits_);
  raycastSceneObjects(scene_, screenPoint, out, sceneHits_);
  return out;
}

std::vector<RaycastResult> EventSystem::raycastInterfaceAll(Vector2 screenPoint) {
  std::vector<RaycastResult> out;
  raycastInterface(scene_, canvasOrder_.compute(canvases_), screenPoint, out, canvasHits_);
  return out;
}

RaycastResult EventSystem::raycast(Vector2 screenPoint) {
  return raycastOn(canvasOrder_.compute(canvases_), screenPoint);
}

RaycastResult EventSystem::raycastOn(const std::vector<Canvas*>& ordered, Vector2 screenPoint) {
  hits_.clear();
  raycastInterface(scene_, ordered, screenPoint, hits_, canvasHits_);
  // Scene objects are tried only when no interface element was hit, which is how the interface
  // blocks the scene behind it.
  if (hits_.empty()) raycastSceneObjects(scene_, screenPoint, hits_, sceneHits_);
  return hits_.empty() ? RaycastResult{} : hits_.front();
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second->data;
}

bool EventSystem::isPointerOverInterface(int pointerId) const {
  const PointerEventData* p = pointer(pointerId);
  return p && p->pointerCurrentRaycast.isValid() &&
         p->pointerCurrentRaycast.source == RaycastSource::Interface;
}

// Finds the pointer's state or creates it. A new one starts at the given position, so its first
// delta is zero, and ids from 0 up are touches since the mouse ids are negative. States are held
// by pointer, so references stay valid when others are added.
EventSystem::PointerState& EventSystem::state(int pointerId, Vector2 position) {
  auto& slot = pointers_[pointerId];
  if (!slot) {
    slot = std::make_unique<PointerState>();
    slot->data.pointerId = pointerId;
    slot->data.position = position;
    slot->touch = pointerId >= 0;
  }
  return *slot;
}

void EventSystem::beforeUpdate() {
  // Placing elements changes no canvas's drawing order: the mouse's ray cast that follows
  // uses the same order.
  for (Canvas* c : canvasOrder_.compute(canvases_)) c->placeElements();
  // The mouse must come first: it reuses the canvas order computed just above, while each touch
  // computes it again because handlers have run by then.
  processMouse();
  processTouches();
  processSelectionKeys();
}

void EventSystem::processMouse() {
  const Input& in = scene_.input();
  Vector2 position = in.mousePosition();
  Vector2 wheel = in.mouseScrollDelta();
  if (!mouseSeen_) {
    // The mouse takes part from the first frame it moves, presses or scrolls, so that a
    // touch-only game gets no hover at the corner where an unused mouse rests.
    bool buttons = false;
    for (int b = 0; b < Input::kMouseButtons; ++b)
      buttons =
          buttons || in.getMouseButton(b) || in.getMouseButtonDown(b) || in.getMouseButtonUp(b);
    if (position == Vector2{} && wheel == Vector2{} && !buttons) return;
    mouseSeen_ = true;
  }
  RaycastResult hit = raycastOn(canvasOrder_.canvases(), position);
  constexpr std::array<int, Input::kMouseButtons> ids = {PointerEventData::kMouseLeftId,
                                                         PointerEventData::kMouseRightId,
                                                         PointerEventData::kMouseMiddleId};
  std::array<PointerState*, Input::kMouseButtons> buttons{};
  // All three buttons get their data before any event goes out, so handlers see the same position
  // and hit whichever button they look at.
  for (int b = 0; b < Input::kMouseButtons; ++b) {
    PointerState& p = state(ids[b], position);
    p.data.button = static_cast<PointerButton>(b);
    p.data.delta = position - p.data.position;
    p.data.position = position;
    // The wheel is given to the left button alone, so one turn of it is sent as one scroll.
    p.data.scrollDelta = b == 0 ? wheel : Vector2{};
    p.data.pointerCurrentRaycast = hit;
    buttons[b] = &p;
  }
  PointerState& left = *buttons[0];
  // Hover events are sent for the left button only; the others copy the result, or each object
  // would be entered three times.
  updateHover(left, hit.object.get());
  for (int b = 1; b < Input::kMouseButtons; ++b) {
    buttons[b]->data.pointerEnter = left.data.pointerEnter;
    buttons[b]->data.hovered = left.data.hovered;
  }
  for (int b = 0; b < Input::kMouseButtons; ++b)
    processPointer(*buttons[b], in.getMouseButtonDown(b), in.getMouseButtonUp(b),
                   in.getMouseButton(b), false);
  if (left.data.isScrolling())
    sendPointerEventUpwards(left.data.objectUnderPointer(), PointerEventKind::Scroll, left.data);
}

void EventSystem::processTouches() {
  const std::vector<Touch> touches = scene_.input().touches();  // handlers may feed input
  for (const Touch& t : touches) {
    PointerState& p = state(t.fingerId, t.position);
    bool ended = t.phase == TouchPhase::Ended;
    bool cancelled = t.phase == TouchPhase::Canceled;
    if (cancelled && !p.down) continue;  // nothing of it was seen
    // A touch that begins (or begins and ends within the frame) is a new press.
    bool fresh = t.phase == TouchPhase::Began || (ended && !p.down);
    if (fresh && p.down) release(p, true);  // its earlier press never ended
    p.data.button = PointerButton::Left;
    // Finger ids can come back, and the state still holds where the earlier touch ended; without
    // the zero a new touch would seem to jump from there.
    p.data.delta = fresh ? Vector2{} : t.position - p.data.position;
    p.data.position = t.position;
    p.data.scrollDelta = {};
    p.data.pointerCurrentRaycast = raycast(t.position);
    processPointer(p, fresh, ended || cancelled, !(ended || cancelled), cancelled);
  }
  // Touches that vanished from the input while pressed end as cancelled.
  for (auto& [id, p] : pointers_) {
    if (!p->touch || !p->down) continue;
    bool present = std::any_of(touches.begin(), touches.end(),
                               [&id = id](const Touch& t) { return t.fingerId == id; });
    if (!present) release(*p, true);
  }
}

// Orders the changes of one frame. Down before, released and pressed again, still held: the old
// press ends and a new one stays open. Up before, pressed and released: press, then release at
// once.
void EventSystem::processPointer(PointerState& p, bool pressed, bool released, bool held,
                                 bool cancelled) {
  if (p.down && released) {  // the press under way ended (and perhaps a new one began)
    move(p);
    release(p, cancelled);
  }
  if (pressed) {
    press(p);
    if (!held) release(p, cancelled);
  } else if (p.down) {
    // Reached when no release was reported. A button that is no longer held is let go all the
    // same, so the pointer cannot stay down.
    move(p);
    if (!held) release(p, cancelled);
  }
}

// Compares the old chain of hovered objects with the new one and tells only the difference. Moving
// from A to its sibling B under P turns [A, P] into [B, P]: A gets "exit", B gets "enter" and P
// hears nothing.
void EventSystem::updateHover(PointerState& p, SceneObject* target) {
  PointerEventData& e = p.data;
  chain_.clear();
  for (SceneObject* o = target; o; o = o->parent()) chain_.emplace_back(o);
  auto contains = [](const std::vector<Ref<SceneObject>>& list, const Ref<SceneObject>& o) {
    return std::find(list.begin(), list.end(), o) != list.end();
  };
  // Both lists are complete before the first event, so a handler that moves objects in the scene
  // does not change who is told.
  left_.clear();
  entered_.clear();
  for (auto& o : e.hovered)
    if (o && !contains(chain_, o)) left_.push_back(o);
  for (auto& o : chain_)
    if (!contains(e.hovered, o)) entered_.push_back(o);
  for (auto& o : left_)
    if (o) sendPointerEvent(*o, PointerEventKind::Exit, e);
  // Switched between the two rounds: exit handlers still see the old chain in the data, enter
  // handlers the new one.
  e.pointerEnter = target;
  e.hovered.swap(chain_);  // the old chain's buffer serves the next update
  for (auto& o : entered_)
    if (o) sendPointerEvent(*o, PointerEventKind::Enter, e);
}

void EventSystem::press(PointerState& p) {
  PointerEventData& e = p.data;
  if (p.touch) updateHover(p, e.objectUnderPointer());
  p.down = true;
  e.eligibleForClick = true;
  e.delta = {};
  e.dragging = false;
  // Set again for each press and before any event, so that a handler turning the threshold off
  // affects this press alone.
  e.useDragThreshold = true;
  e.pressPosition = e.position;
  e.pointerPressRaycast = e.pointerCurrentRaycast;
  Ref<SceneObject> hit = e.pointerCurrentRaycast.object;
  // Must come before "down": a control that selects itself in its down handler would otherwise
  // lose the selection again.
  deselectUnlessPressed(hit.get());

  Ref<SceneObject> pressed = sendPointerEventUpwards(hit.get(), PointerEventKind::Down, e);
  Ref<SceneObject> click = pointerEventHandler(hit.get(), PointerEventKind::Click);
  if (!pressed) pressed = click;

  float now = scene_.time().realtimeSinceStartup();
  // The interval runs from the previous press, not from the first. Presses on one target at 10.0,
  // 10.2 and 10.45 s count 1, 2 and 3, though the last is 0.45 s after the first.
  bool again = pressed && pressed == e.lastPress && now - e.clickTime < kMultiClickInterval;
  e.clickCount = again ? e.clickCount + 1 : 1;
  e.clickTime = now;
  e.pointerPress = pressed;
  e.rawPointerPress = hit;
  e.pointerClick = click;
  e.pointerDrag = pointerEventHandler(hit.get(), PointerEventKind::Drag);
  if (Ref<SceneObject> drag = e.pointerDrag)
    sendPointerEvent(*drag, PointerEventKind::InitializePotentialDrag, e);
}

void EventSystem::move(PointerState& p) {
  PointerEventData& e = p.data;
  if (p.touch) updateHover(p, e.objectUnderPointer());
  if (!e.isPointerMoving() || !e.pointerDrag) return;
  if (!e.dragging) {
    float threshold = e.useDragThreshold ? static_cast<float>(std::max(dragThreshold, 0)) : 0;
    Vector2 d = e.position - e.pressPosition;
    // Compares squares, which saves a root. With a threshold of 10, a movement of (6, 7) gives 85
    // < 100 and waits, while (6, 8) gives 100 and begins the drag.
    if (Vector2::dot(d, d) < threshold * threshold) return;
    Ref<SceneObject> drag = e.pointerDrag;
    sendPointerEvent(*drag, PointerEventKind::BeginDrag, e);
    // Set after the event, so "begin drag" handlers still see dragging as false. The first "drag"
    // follows in this same call.
    e.dragging = true;
  }
  // A drag taken by another object than the press ends the press without a click.
  if (Ref<SceneObject> press = e.pointerPress; press && press != e.pointerDrag) {
    sendPointerEvent(*press, PointerEventKind::Up, e);
    e.eligibleForClick = false;
    // Recorded here because the press target is cleared next: release then sends no second "up"
    // and has nothing to record itself.
    e.lastPress = press;
    e.pointerPress = nullptr;
    e.rawPointerPress = nullptr;
  }
  if (Ref<SceneObject> drag = e.pointerDrag) sendPointerEvent(*drag, PointerEventKind::Drag, e);
}

void EventSystem::release(PointerState& p, bool cancelled) {
  PointerEventData& e = p.data;
  p.down = false;
  Ref<SceneObject> press = e.pointerPress;
  if (press) sendPointerEvent(*press, PointerEventKind::Up, e);
  // Looked up after "up" was sent, so a click handler that was disabled or destroyed by it gets no
  // click.
  Ref<SceneObject> clickNow = pointerEventHandler(e.objectUnderPointer(), PointerEventKind::Click);
  if (!cancelled && e.eligibleForClick && e.pointerClick && e.pointerClick == clickNow) {
    sendPointerEvent(*clickNow, PointerEventKind::Click, e);
  } else if (!cancelled && e.dragging && e.pointerDrag) {
    // Sent while pointerDrag is still set, so that the object dropped on can read what was
    // dragged.
    sendPointerEventUpwards(e.objectUnderPointer(), PointerEventKind::Drop, e);
  }
  e.eligibleForClick = false;
  // Without a press target the older value stays, which keeps what move() recorded when a drag
  // took the press over.
  if (press) e.lastPress = press;
  e.pointerPress = nullptr;
  e.rawPointerPress = nullptr;
  e.pointerClick = nullptr;
  if (Ref<SceneObject> drag = e.pointerDrag; drag && e.dragging)
    sendPointerEvent(*drag, PointerEventKind::EndDrag, e);
  e.dragging = false;
  e.pointerDrag = nullptr;
  // A lifted finger is over nothing, so it leaves its whole chain; the mouse keeps hovering.
  if (p.touch) updateHover(p, nullptr);
}

}  // namespace adv
