/*
 * Gives each drag of an item to one of two receivers. onBeginDrag chooses once and keeps the
 * choice in `scrolling`, which onDrag and onEndDrag read and onEndDrag clears. The list side needs
 * the references that onCreate looks up, so each use of them checks for null.
 */
#include "bridge/ui_drag_event_fsm_proxy.h"

#include <cmath>

#include "platform/log/log.h"
#include "platform/reflect/field_checks.h"
#include "platform/math/portable_math.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"
#include "platform/events/pointer_event_data.h"
#include "platform/controls/scroll_rect.h"
#include "widgets/scroll_watcher.h"

namespace adv {
namespace {

// The text form of an object in the log lines.
std::string objectText(const SceneObject& o) { return o.name() + " (SceneObject)"; }

}  // namespace

void UiDragEventFsmProxy::reflect(TypeBuilder<UiDragEventFsmProxy>& type) {
  type.summary("Steep drags on an item scroll its list; others raise the item's drag events.")
      .field("limited", &UiDragEventFsmProxy::limited, checks::finite)
      .field("scrollViewTag", &UiDragEventFsmProxy::scrollViewTag)
      .role(FieldRole::Tag)
      .base<PointerEventProxy>()
      .field("scrolling", &UiDragEventFsmProxy::scrolling)
      .field("onBeginDragEvent", &UiDragEventFsmProxy::onBeginDragEvent)
      .field("onDragEvent", &UiDragEventFsmProxy::onDragEvent)
      .field("onEndDragEvent", &UiDragEventFsmProxy::onEndDragEvent)
      .field("scrollView", &UiDragEventFsmProxy::scrollView)
      .field("watcher", &UiDragEventFsmProxy::watcher)
      .readOnly("Scrolling", &UiDragEventFsmProxy::isScrolling);
}

void UiDragEventFsmProxy::onCreate() {
  PointerEventProxy::onCreate();
  // If no object has the tag, both references keep what they held before.
  if (SceneObject* list = scene().findWithTag(scrollViewTag)) {
    scrollView = list->getComponent<ScrollRect>();
    watcher = list->getComponent<ScrollWatcher>();
  }
}

float UiDragEventFsmProxy::dragAngle(Vector2 d) {
  float length = std::sqrt(d.x * d.x + d.y * d.y);
  // The length check avoids dividing by zero when there is no movement.
  Vector2 n = length > 0 ? d * (1 / length) : Vector2{};
  // Absolute values fold all four directions into one quarter turn: (3, -4) becomes (0.6, 0.8),
  // about 0.927 radians, just under the default limit of 0.95.
  return portableAtan2(std::fabs(n.y), std::fabs(n.x));
}

void UiDragEventFsmProxy::onBeginDrag(PointerEventData& event) {
  float angle = dragAngle(event.delta);
  engineLog().logf("{} {}", angle, objectText(sceneObject()));
  // A limit above pi/2 (about 1.571) means no drag scrolls; zero or less means every drag does.
  if (angle >= limited) {
    scrolling = true;
    if (ScrollRect* s = scrollView.get()) s->onBeginDrag(event);
    if (ScrollWatcher* w = watcher.get()) w->beginDrag();
    return;
  }
  fireEvent(kBeginLabel, event, onBeginDragEvent);
  engineLog().logf("start {}", sceneObject().name());
}

void UiDragEventFsmProxy::onDrag(PointerEventData& event) {
  // The angle is not measured again, so a drag that turns steep later stays the item's own.
  if (scrolling) {
    if (ScrollRect* s = scrollView.get()) s->onDrag(event);
    return;
  }
  fireEvent(kDragLabel, event, onDragEvent);
  engineLog().logf("ing {}", objectText(sceneObject()));
}

void UiDragEventFsmProxy::onEndDrag(PointerEventData& event) {
  if (scrolling) {
    if (ScrollRect* s = scrollView.get()) s->onEndDrag(event);
    if (ScrollWatcher* w = watcher.get()) w->endDrag();
  }
  // Cleared before the end event is fired, so its receivers already find isScrolling() false.
  scrolling = false;
  fireEvent(kEndLabel, event, onEndDragEvent);
  engineLog().logf("end drag {}", sceneObject().name());
}

}  // namespace adv
