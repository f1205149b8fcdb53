/*
 * Moves a tagged interface element to the pointer through one shared routine, step(). Entering the
 * state turns updateTypeSelect into one of three flags, and the frame, after-update and physics
 * callbacks call step() only when their own flag is set. A step looks up the element afresh and
 * remembers no grabbed one, so whatever is topmost at that moment is what moves.
 */
#include "bridge/actions/ui_drag.h"

#include "platform/fsm/action_builder.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"
#include "platform/text/utf.h"
#include "platform/events/event_system.h"

namespace adv {
namespace {

// The topmost interface element under the mouse, when it carries `tag`.
SceneObject* taggedElementUnderMouse(Scene& scene, const std::u16string& tag) {
  auto hits = EventSystem::of(scene).raycastInterfaceAll(scene.input().mousePosition());
  // Only the front hit is considered: an element with another tag lying over a tagged one blocks
  // it, because the hits behind are not searched.
  if (hits.empty()) return nullptr;
  SceneObject* top = hits.front().object.get();
  return top && top->tag() == utf16ToUtf8(tag) ? top : nullptr;
}

void putAt(SceneObject& o, Vector2 screen) { o.transform().setPosition({screen.x, screen.y, 0}); }

}  // namespace

void UiDrag::reflect(TypeBuilder<UiDrag>& type) {
  type.summary("Moves the topmost tagged interface element under the pointer to the pointer.")
      .param("isMobile", &UiDrag::isMobile)
      .param("tag", &UiDrag::tag)
      .role(FieldRole::Tag)
      .param("updateTypeSelect", &UiDrag::updateTypeSelect, UiDragUpdateType::Update)
      .param("pause", &UiDrag::pause)
      .param("forceQuit", &UiDrag::forceQuit);
}

void UiDrag::reset() {
  isUpdate_ = isFUpdate_ = isLUpdate_ = false;
}

void UiDrag::onPrepare() {
  // Both kinds of call are requested whatever updateTypeSelect holds; the flags set in onEnter
  // decide which of them does any work.
  requestPhysicsStep();
  // After-update calls reach an action only when asked for; Late needs them.
  requestAfterUpdate();
}

void UiDrag::onEnter() {
  switch (updateTypeSelect) {
    case UiDragUpdateType::Update:
      isUpdate_ = true, isLUpdate_ = false, isFUpdate_ = false;
      break;
    case UiDragUpdateType::Late:
      isUpdate_ = false, isLUpdate_ = true, isFUpdate_ = false;
      break;
    case UiDragUpdateType::Fixed:
      isUpdate_ = false, isLUpdate_ = false, isFUpdate_ = true;
      break;
  }
}

void UiDrag::onUpdate() {
  if (isUpdate_) step();
}

void UiDrag::onAfterUpdate() {
  if (isLUpdate_) step();
}

void UiDrag::onPhysicsStep() {
  if (isFUpdate_) step();
}

void UiDrag::step() {
  Scene& s = scene();
  const Input& in = s.input();
  bool paused = pause.value();
  bool mobile = isMobile.value();
  if (in.getMouseButton(0) && !paused && !mobile) {
    if (SceneObject* o = taggedElementUnderMouse(s, tag.value())) putAt(*o, in.mousePosition());
  }
  const Touch* first = in.getTouch(0);
  if (first && first->phase == TouchPhase::Began && !paused && mobile) {
    if (SceneObject* o = taggedElementUnderMouse(s, tag.value())) putAt(*o, first->position);
  }
  // Tested after the moves and outside the pause checks, so a paused action can still be finished,
  // and the finishing step may still move an element.
  if (forceQuit.value()) finish();
}

}  // namespace adv
