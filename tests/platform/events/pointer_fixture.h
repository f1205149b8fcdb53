#pragma once
// Test support for pointer events: a handler component that writes every pointer event it
// gets to a shared journal, a scene with an overlay canvas on a 1600 x 900 screen, and a
// driver that runs one frame per input step.
#include <functional>
#include <string>
#include <vector>

#include "platform/events/event_system.h"
#include "platform/events/pointer_event_data.h"
#include "platform/events/pointer_handlers.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace adv::testkit {

using EventJournal = std::vector<std::string>;

// Entries read "<object>.<event>": "Item.enter", "Item.click", "List.beginDrag"...
class PointerRecorder : public Component,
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
  ADV_COMPONENT(PointerRecorder, "PointerRecorder")
 public:
  // Records only these kinds (all when empty); the others are not taken at all.
  PointerRecorder(EventJournal& journal, std::vector<PointerEventKind> kinds = {})
      : journal_(&journal), kinds_(std::move(kinds)) {}

  // Runs after an event is recorded.
  std::function<void(PointerEventKind, PointerEventData&)> react;
  PointerEventData last;  // a copy of the last event recorded

  void onPointerEnter(PointerEventData& e) override { note(PointerEventKind::Enter, "enter", e); }
  void onPointerExit(PointerEventData& e) override { note(PointerEventKind::Exit, "exit", e); }
  void onPointerDown(PointerEventData& e) override { note(PointerEventKind::Down, "down", e); }
  void onPointerUp(PointerEventData& e) override { note(PointerEventKind::Up, "up", e); }
  void onPointerClick(PointerEventData& e) override { note(PointerEventKind::Click, "click", e); }
  void onBeginDrag(PointerEventData& e) override {
    note(PointerEventKind::BeginDrag, "beginDrag", e);
  }
  void onDrag(PointerEventData& e) override { note(PointerEventKind::Drag, "drag", e); }
  void onEndDrag(PointerEventData& e) override { note(PointerEventKind::EndDrag, "endDrag", e); }
  void onDrop(PointerEventData& e) override { note(PointerEventKind::Drop, "drop", e); }
  void onScroll(PointerEventData& e) override { note(PointerEventKind::Scroll, "scroll", e); }

  bool handlesPointerEvent(PointerEventKind kind) const override {
    if (kinds_.empty()) return true;
    for (auto k : kinds_)
      if (k == kind) return true;
    return false;
  }

 private:
  void note(PointerEventKind kind, const char* what, PointerEventData& e) {
    journal_->push_back(sceneObject().name() + "." + what);
    last = e;
    if (react) react(kind, e);
  }

  EventJournal* journal_;
  std::vector<PointerEventKind> kinds_;
};

// A scene with a root overlay canvas "Canvas" on a 1600 x 900 screen; frames run at 60 per
// second of real time.
class PointerScene {
 public:
  PointerScene() {
    scene.screen().width = 1600;
    scene.screen().height = 900;
    canvasObject = scene.createObject("Canvas");
    canvas = canvasObject->addComponent<Canvas>();
  }

  // An element with an image, placed by its lower-left corner and size in the parent's
  // rectangle (pixels from the parent's lower-left corner).
  SceneObject* element(const std::string& name, Rect placed, SceneObject* parent = nullptr) {
    SceneObject* o = scene.createObject(name, parent ? parent : canvasObject);
    auto* rt = o->addComponent<RectTransform>();
    rt->setAnchorMin({0, 0});
    rt->setAnchorMax({0, 0});
    rt->setPivot({0, 0});
    rt->setSizeDelta({placed.width, placed.height});
    rt->setAnchoredPosition({placed.x, placed.y});
    o->addComponent<Image>();
    return o;
  }

  PointerRecorder* record(SceneObject* o, std::vector<PointerEventKind> kinds = {}) {
    return o->addComponent<PointerRecorder>(journal, std::move(kinds));
  }

  // Runs one frame; `feed` gives the frame's input.
  void frame(const std::function<void(Input&)>& feed = {}) {
    scene.beginFrame(next, static_cast<double>(next) / 60, 1.0 / 60);
    ++next;
    if (feed) feed(scene.input());
    scene.runFrameBody();
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) frame();
  }
  void mouseTo(Vector2 p) {
    frame([&](Input& in) { in.setMousePosition(p); });
  }
  void mouseDown(Vector2 p, int button = 0) {
    frame([&](Input& in) {
      in.setMousePosition(p);
      in.pressMouse(button);
    });
  }
  void mouseUp(Vector2 p, int button = 0) {
    frame([&](Input& in) {
      in.setMousePosition(p);
      in.releaseMouse(button);
    });
  }
  void click(Vector2 p) {
    mouseDown(p);
    mouseUp(p);
  }
  void touch(Vector2 p, TouchPhase phase, int finger = 0) {
    frame([&](Input& in) { in.setTouch({finger, p, {}, phase}); });
  }
  // Takes the journal's entries so far.
  EventJournal take() { return std::exchange(journal, {}); }

  Scene scene;
  SceneObject* canvasObject;
  Canvas* canvas;
  EventJournal journal;
  int64_t next = 0;
};

}  // namespace adv::testkit
