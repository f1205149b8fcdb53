#pragma once
// ScrollWatcher: makes the vertical scroll view on its object stop only at evenly spaced
// positions, one per row of items.
//
// Snap positions (listPageValueInit, called by content once the list is filled): with
// P = itemsCount div pageCount − itemsPerPage steps, the positions are 1 (the top),
// (P−1)/P, ... down to 0; a single 1 when P < 1 or there are no items. A pageCount of 0
// has no step count: it is logged as a warning and gives the single top position. More than
// kMaxSnapSteps steps are cut to that many, with a warning.
// Before the first call the list is the single position 0 (and the target 1).
//
// Every frame while no drag is in progress the view eases toward the target: the share of
// the remaining distance covered is frame time × smoothing, at most 1. btnLeftGo and
// btnRightGo (and the wheel: up, down) step the target one position toward the top or the
// bottom; a drag's end (on the list, or endDrag from a component that forwards drags to it)
// targets the nearest position, a tie going to the one nearer the top.
#include <cstdint>
#include <vector>

#include "platform/events/pointer_handlers.h"
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;
class ScrollRect;

class ScrollWatcher : public Component,
                      public BeginDragHandler,
                      public EndDragHandler,
                      public ScrollHandler {
  ADV_COMPONENT(ScrollWatcher, "ScrollWatcher")
 public:
  static constexpr int64_t kMaxSnapSteps = 100'000;

  float smoothing = 5;
  int itemsCount = 0;
  int pageCount = 1;
  int itemsPerPage = 6;
  bool isDrag = false;
  bool locking = false;
  float nowindex = 0;

  void listPageValueInit();
  void btnLeftGo();
  void btnRightGo();
  void beginDrag();
  void endDrag();

  const std::vector<float>& listPageValue() const { return listPageValue_; }
  float targetPos() const { return targetPos_; }
  float pageIndex() const { return pageIndex_; }

  void onCreate() override;
  void onUpdate() override;
  void onBeginDrag(PointerEventData& event) override;
  void onEndDrag(PointerEventData& event) override;
  void onScroll(PointerEventData& event) override;
  static void reflect(TypeBuilder<ScrollWatcher>& type);

 private:
  void step(float by);
  void calculateOffset();

  Ref<ScrollRect> srect_;
  float pageIndex_ = 0;
  std::vector<float> listPageValue_{0.0f};
  float targetPos_ = 1;
};

// Switches vertical scrolling on for `scrollRect` when created.
class ScrollViewTouch : public Component {
  ADV_COMPONENT(ScrollViewTouch, "ScrollViewTouch")
 public:
  Ref<ScrollRect> scrollRect;

  void onCreate() override;
  static void reflect(TypeBuilder<ScrollViewTouch>& type);
};

}  // namespace adv
