/*
 * Turns a scroll view into one that settles on rows. listPageValueInit builds a table of
 * normalized positions running from 1 down to 0; buttons, wheel and drag ends only pick an entry
 * of that table and store it as the target, and onUpdate then moves the view toward it frame by
 * frame. nowindex and targetPos_ are meant to name the same entry, so code that changes one has to
 * consider the other.
 */
#include "widgets/scroll_watcher.h"

#include <algorithm>
#include <cmath>

#include "platform/log/log.h"
#include "platform/math/math.h"
#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"
#include "platform/events/pointer_event_data.h"
#include "platform/controls/scroll_rect.h"

namespace adv {

void ScrollWatcher::reflect(TypeBuilder<ScrollWatcher>& type) {
  type.summary("Snaps a vertical scroll view to one position per row; buttons and the wheel step it.")
      .needs<ScrollRect>()
      .field("smoothing", &ScrollWatcher::smoothing, checks::positive)
      .field("itemsCount", &ScrollWatcher::itemsCount)
      .field("pageCount", &ScrollWatcher::pageCount)
      .field("itemsPerPage", &ScrollWatcher::itemsPerPage)
      .field("isDrag", &ScrollWatcher::isDrag)
      .field("locking", &ScrollWatcher::locking)
      .field("nowindex", &ScrollWatcher::nowindex, checks::finite)
      .readOnly("targetPos", &ScrollWatcher::targetPos)
      .readOnly("pageIndex", &ScrollWatcher::pageIndex)
      .op("ListPageValueInit", &ScrollWatcher::listPageValueInit)
      .op("BtnLeftGo", &ScrollWatcher::btnLeftGo)
      .op("BtnRightGo", &ScrollWatcher::btnRightGo)
      .op("beginDrag", &ScrollWatcher::beginDrag)
      .op("endDrag", &ScrollWatcher::endDrag);
}

// Looked up once. While the reference is empty, onUpdate does nothing and calculateOffset measures
// from the current target instead.
void ScrollWatcher::onCreate() { srect_ = getComponent<ScrollRect>(); }

void ScrollWatcher::listPageValueInit() {
  // Reset before the early returns, so the list is never empty and calculateOffset can read entry
  // 0 unchecked. The target and nowindex keep their old values.
  listPageValue_.assign(1, 1.0f);
  if (pageCount == 0) {
    engineLog().warningf("{}: pageCount is 0; the list snaps to the top only", sceneObject().name());
    pageIndex_ = 0;
    return;
  }
  // In 64 bits: the extreme counts (-2147483648 div -1, a step count below -2^31) stay exact.
  int64_t steps = int64_t{itemsCount} / pageCount - itemsPerPage;
  // The count is kept even when negative: 4 items, pageCount 1 and itemsPerPage 6 give -2, which
  // step later copies into nowindex.
  if (steps < 1 || itemsCount == 0) {
    pageIndex_ = static_cast<float>(steps);
    return;
  }
  if (steps > kMaxSnapSteps) {
    engineLog().warningf("{}: {} snap steps ({} items, pageCount {}, itemsPerPage {}) are more than {}; the list has {}",
                         sceneObject().name(), steps, itemsCount, pageCount, itemsPerPage, kMaxSnapSteps,
                         kMaxSnapSteps);
    steps = kMaxSnapSteps;
  }
  pageIndex_ = static_cast<float>(steps);
  listPageValue_.reserve(static_cast<size_t>(steps) + 1);
  // Four steps append 0.75, 0.5, 0.25 and 0 after the leading 1: five entries, the last at index
  // pageIndex_.
  for (int64_t i = steps - 1; i >= 0; --i)
    listPageValue_.push_back(static_cast<float>(i) / static_cast<float>(steps));
}

// clamp with the low bound tested first: a negative step count gives that count for any
// index of 0 or more.
void ScrollWatcher::step(float by) {
  float v = nowindex + by;
  nowindex = v < 0 ? 0 : (v > pageIndex_ ? pageIndex_ : v);
  // A negative index must not reach the cast to size_t; the target stays as it is.
  if (nowindex < 0) return;
  auto n = static_cast<size_t>(std::nearbyint(nowindex));  // halves go to the even neighbour
  // With no items and a negative itemsPerPage, pageIndex_ can be larger than the last index of the
  // one-entry list, hence this check.
  if (n < listPageValue_.size()) targetPos_ = listPageValue_[n];
}

void ScrollWatcher::btnLeftGo() { step(-1); }
void ScrollWatcher::btnRightGo() { step(1); }

void ScrollWatcher::beginDrag() {
  isDrag = true;
  locking = true;
}

void ScrollWatcher::endDrag() {
  isDrag = false;
  calculateOffset();
}

void ScrollWatcher::calculateOffset() {
  float x = srect_ ? srect_->verticalNormalizedPosition() : targetPos_;
  size_t best = 0;
  float bestDistance = std::fabs(listPageValue_[0] - x);
  for (size_t i = 1; i < listPageValue_.size(); ++i) {
    float d = std::fabs(x - listPageValue_[i]);
    // Strictly less, over a list that descends from the top, keeps the earlier entry on a tie:
    // 0.875 between 1 and 0.75 picks 1.
    if (d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  targetPos_ = listPageValue_[best];
  // Brings the index along, so the next button press steps from the row the drag ended on.
  nowindex = static_cast<float>(best);
}

void ScrollWatcher::onUpdate() {
  if (isDrag || !srect_) return;
  float now = srect_->verticalNormalizedPosition();
  // A frame of 0.02 s with smoothing 5 covers a tenth of the distance: from 1 toward 0.5 the view
  // moves to 0.95.
  srect_->setVerticalNormalizedPosition(lerp(now, targetPos_, scene().time().deltaTime() * smoothing));
}

void ScrollWatcher::onBeginDrag(PointerEventData&) { beginDrag(); }
void ScrollWatcher::onEndDrag(PointerEventData&) { endDrag(); }

void ScrollWatcher::onScroll(PointerEventData& event) {
  // Only the sign counts, so one event moves one row however large its delta; a purely horizontal
  // scroll does nothing.
  if (event.scrollDelta.y > 0)
    btnLeftGo();
  else if (event.scrollDelta.y < 0)
    btnRightGo();
}

void ScrollViewTouch::reflect(TypeBuilder<ScrollViewTouch>& type) {
  type.summary("Switches vertical scrolling on for its scroll view when created.")
      .field("scrollRect", &ScrollViewTouch::scrollRect);
}

void ScrollViewTouch::onCreate() {
  if (scrollRect) scrollRect->vertical = true;
}

}  // namespace adv
