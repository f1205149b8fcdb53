#pragma once
// Sits on a draggable item inside a vertical scroll list and decides, when a drag begins,
// whose drag it is, by the direction of its first movement:
//   - at least `limited` radians from the horizontal (steep): the drag scrolls the list; it
//     is handed, event by event, to the scroll view's own drag handlers, and the list's
//     ScrollWatcher hears beginDrag and endDrag. No "UI / ON BEGIN DRAG" or "UI / ON DRAG".
//   - else (a zero movement counts as horizontal): the item's own drag, sent as
//     `onBeginDragEvent` and `onDragEvent` to `eventTarget`.
// Every drag's end sends `onEndDragEvent`. The scroll view and its watcher are those on the
// first object tagged `scrollViewTag` when the proxy is created; without them a steep drag
// goes nowhere (the item's state machines still hear its end).
//
// Log lines, whatever `debug` says: the angle and the object at every drag's beginning,
// "start NAME" for an own drag, "ing OBJECT" for each of its movements, "end drag NAME".
#include <string>

#include "bridge/pointer_event_proxy.h"
#include "platform/events/pointer_handlers.h"

namespace adv {

class ScrollRect;
class ScrollWatcher;

class UiDragEventFsmProxy : public PointerEventProxy,
                            public BeginDragHandler,
                            public DragHandler,
                            public EndDragHandler {
  ADV_COMPONENT(UiDragEventFsmProxy, "UiDragEventFsmProxy")
 public:
  static constexpr std::string_view kBeginLabel = "OnBeginDrag ";
  static constexpr std::string_view kDragLabel = "OnDrag ";
  static constexpr std::string_view kEndLabel = "OnEndDrag ";

  float limited = 0.95f;
  std::string scrollViewTag = "ScrollView";
  bool scrolling = false;
  NamedEvent onBeginDragEvent{"UI / ON BEGIN DRAG"};
  NamedEvent onDragEvent{"UI / ON DRAG"};
  NamedEvent onEndDragEvent{"UI / ON END DRAG"};
  Ref<ScrollRect> scrollView;
  Ref<ScrollWatcher> watcher;

  bool isScrolling() const { return scrolling; }
  // The first movement's angle from the horizontal, 0 to pi/2 radians, whatever its sign
  // (0 for no movement).
  static float dragAngle(Vector2 delta);

  void onCreate() override;
  void onBeginDrag(PointerEventData& event) override;
  void onDrag(PointerEventData& event) override;
  void onEndDrag(PointerEventData& event) override;
  static void reflect(TypeBuilder<UiDragEventFsmProxy>& type);
};

}  // namespace adv
