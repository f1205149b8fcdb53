#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "bridge/ui_drag_event_fsm_proxy.h"
#include "platform/log/log.h"
#include "platform/events/pointer_event_data.h"
#include "platform/controls/scroll_rect.h"
#include "tests/widgets/scroll_list_scene.h"
#include "widgets/scroll_watcher.h"

namespace adv {
namespace {

using testkit::ScrollListScene;

// Starts with a comma because the scene text inserts it right after the watcher's "type" entry.
std::string fields(int items, int perRow, int visible) {
  return ", \"itemsCount\": " + std::to_string(items) + ", \"pageCount\": " +
         std::to_string(perRow) + ", \"itemsPerPage\": " + std::to_string(visible);
}

TEST(ScrollWatcher, SnapPositionsPerRow) {
  struct Case {
    int items, perRow, visible;
    std::vector<float> positions;
  };
  const Case cases[] = {
      {12, 1, 6, {1, 5.0f / 6, 4.0f / 6, 3.0f / 6, 2.0f / 6, 1.0f / 6, 0}},
      {20, 3, 4, {1, 0.5f, 0}},
      {3, 1, 6, {1}},   // fewer items than one view
      {0, 1, 0, {1}},   // no items
      {12, 0, 6, {1}},  // no row size: a warning, not a division by zero
      {INT_MIN, -1, 6, {}},  // 2^31 rows: no division trap; cut to the bound, with a warning
      {INT_MAX, 1, 6, {}},   // far more rows than the bound: cut, with a warning
      {0, 1, INT_MIN, {1}},  // no items: a step count beyond int, no overflow
      {INT_MAX, 1, INT_MIN, {}},
  };
  for (const Case& c : cases) {
    ScrollListScene s(fields(c.items, c.perRow, c.visible));
    auto& w = s.component<ScrollWatcher>("/Canvas/List");
    ScopedLogCapture log;
    w.listPageValueInit();
    bool cut = c.positions.empty();  // expected: the bound's count, from 1 down to 0
    const size_t count = cut ? ScrollWatcher::kMaxSnapSteps + 1 : c.positions.size();
    ASSERT_EQ(w.listPageValue().size(), count) << c.items << "/" << c.perRow << "/" << c.visible;
    for (size_t i = 0; i < c.positions.size(); ++i) EXPECT_FLOAT_EQ(w.listPageValue()[i], c.positions[i]);
    if (cut) {
      EXPECT_EQ(w.listPageValue().front(), 1);
      EXPECT_EQ(w.listPageValue().back(), 0);
      EXPECT_EQ(w.pageIndex(), ScrollWatcher::kMaxSnapSteps);
    }
    bool warned = !log->entries.empty() && log->entries.front().level == LogLevel::Warning;
    EXPECT_EQ(warned, c.perRow == 0 || cut) << c.items << "/" << c.perRow << "/" << c.visible;
  }
}

TEST(ScrollWatcher, StepsStopAtTheEndsAndANegativeCountLeavesTheTarget) {
  ScrollListScene s(fields(12, 1, 6));
  auto& w = s.component<ScrollWatcher>("/Canvas/List");
  w.listPageValueInit();
  w.btnLeftGo();
  EXPECT_EQ(w.targetPos(), 1);
  for (int i = 0; i < 8; ++i) w.btnRightGo();
  EXPECT_EQ(w.nowindex, 6);
  EXPECT_EQ(w.targetPos(), 0);

  ScrollListScene few(fields(3, 1, 6));
  auto& f = few.component<ScrollWatcher>("/Canvas/List");
  f.listPageValueInit();
  f.btnRightGo();
  // 3 rows less 6 visible ones make -3, and a step to the right takes that as the last index. No
  // position belongs to it, so the target stays at the top, and a step to the left brings the
  // index back to 0.
  EXPECT_EQ(f.nowindex, -3);
  EXPECT_EQ(f.targetPos(), 1);
  f.btnLeftGo();
  EXPECT_EQ(f.nowindex, 0);
  EXPECT_EQ(f.targetPos(), 1);
}

// A drag released between positions 1, 0.75, 0.5, 0.25, 0 snaps to the nearest; a tie
// goes to the one nearer the top. The view then eases there.
TEST(ScrollWatcher, DragEndSnapsToTheNearestPositionAndEasesThere) {
  // 0.58 is 0.08 from 0.5 but 0.17 from 0.75. 0.625 lies exactly between the two and is exact in a
  // float, so it is a true tie. 0.1 is nearer to 0 than to 0.25.
  const std::pair<float, float> cases[] = {{0.58f, 0.5f}, {0.625f, 0.75f}, {0.1f, 0}};
  for (auto [released, target] : cases) {
    ScrollListScene s(fields(10, 1, 6));
    auto& w = s.component<ScrollWatcher>("/Canvas/List");
    auto& view = s.component<ScrollRect>("/Canvas/List");
    w.listPageValueInit();
    w.beginDrag();
    // Moves the view between the two drag calls, because endDrag() measures the distances from
    // wherever the view stands at release.
    view.setVerticalNormalizedPosition(released);
    w.endDrag();
    EXPECT_EQ(w.targetPos(), target) << released;
    // Four steps separate the five positions, so the index is (1 - target) * 4: target 0.5 gives 2
    // and target 0 gives 4.
    EXPECT_EQ(w.nowindex, std::round(target == 0.75f ? 1 : (1 - target) * 4)) << released;
    s.runUntil(120);
    EXPECT_NEAR(view.verticalNormalizedPosition(), target, 0.01f) << released;
  }
}

TEST(ScrollWatcher, WheelUpStepsTowardTheTop) {
  ScrollListScene s(fields(12, 1, 6));
  auto& w = s.component<ScrollWatcher>("/Canvas/List");
  w.listPageValueInit();
  w.btnRightGo();
  w.btnRightGo();
  s.stepWith([](Input& in) {
    // The list covers 100 to 300 on both axes, so the pointer is over it when the wheel turns.
    // From index 2, one notch up leads to index 1, at 1 - 1/6.
    in.setMousePosition({200, 150});
    in.addWheel({0, 1});
  });
  EXPECT_EQ(w.nowindex, 1);
  EXPECT_FLOAT_EQ(w.targetPos(), 5.0f / 6);
}

// The first movement of a drag on an item decides: at least `limited` radians from the
// horizontal scrolls the list, anything flatter is the item's own drag.
TEST(UiDragEventFsmProxy, FirstMovementAngleRoutesTheDrag) {
  // The movement whose measured angle is exactly 0.95: nudged from tan(0.95).
  Vector2 exact{1000, 1000 * std::tan(0.95f)};
  while (UiDragEventFsmProxy::dragAngle(exact) < 0.95f) exact.y = std::nextafter(exact.y, 2000.0f);
  while (UiDragEventFsmProxy::dragAngle(exact) > 0.95f) exact.y = std::nextafter(exact.y, 0.0f);
  // The loops above move y by one float at a time. If no float gave exactly 0.95, the boundary
  // case would test nothing, so stop here.
  ASSERT_EQ(UiDragEventFsmProxy::dragAngle(exact), 0.95f);
  Vector2 below = exact;
  while (UiDragEventFsmProxy::dragAngle(below) >= 0.95f) below.y = std::nextafter(below.y, 0.0f);

  // Both signs appear because only the steepness counts: straight down scrolls like straight up,
  // and left is as flat as right. A zero movement has no steepness and stays with the item.
  const std::pair<Vector2, bool> cases[] = {
      {exact, true},    {below, false},  {{0, 30}, true}, {{0, -30}, true},
      {{30, 0}, false}, {{-30, 0}, false}, {{0, 0}, false}, {{-exact.x, -exact.y}, true},
  };
  for (auto [delta, scrolls] : cases) {
    ScrollListScene s(fields(12, 1, 6));
    s.step();
    auto& proxy = s.component<UiDragEventFsmProxy>("/Canvas/List/Content/Item");
    auto& watcher = s.component<ScrollWatcher>("/Canvas/List");
    auto& view = s.component<ScrollRect>("/Canvas/List");
    PointerEventData e;
    e.position = {200, 250};
    e.delta = delta;
    ScopedLogCapture log;
    proxy.onBeginDrag(e);
    s.step();
    SCOPED_TRACE(std::to_string(delta.x) + "," + std::to_string(delta.y));
    EXPECT_EQ(proxy.isScrolling(), scrolls);
    EXPECT_EQ(watcher.isDrag, scrolls);
    EXPECT_EQ(view.dragging(), scrolls);
    EXPECT_EQ(log->contains("Item got UI / ON BEGIN DRAG"), !scrolls);
    EXPECT_EQ(log->contains("start Item"), !scrolls);

    // This movement is straight up in every case, yet a drag that began flat stays the item's: the
    // choice made in onBeginDrag holds until the end. For a scrolling drag, 100 of the 800 hidden
    // pixels take the view below 1.
    e.position = {200, 350};
    e.delta = {0, 100};
    proxy.onDrag(e);
    s.step();
    EXPECT_EQ(log->contains("Item got UI / ON DRAG"), !scrolls);
    EXPECT_EQ(view.verticalNormalizedPosition() < 1, scrolls);  // the list followed

    proxy.onEndDrag(e);
    s.step();
    EXPECT_FALSE(proxy.isScrolling());
    EXPECT_FALSE(watcher.isDrag);
    EXPECT_TRUE(log->contains("Item got UI / ON END DRAG"));  // every drag's end
    EXPECT_TRUE(log->contains("end drag Item"));
  }
}

// The real pointer path: a steep drag on the item scrolls the list and snaps to a row.
TEST(UiDragEventFsmProxy, SteepPointerDragOnAnItemScrollsAndSnaps) {
  ScrollListScene s(fields(12, 1, 6));
  auto& w = s.component<ScrollWatcher>("/Canvas/List");
  auto& view = s.component<ScrollRect>("/Canvas/List");
  w.listPageValueInit();
  s.step();
  s.mouseDown({200, 250});
  // Moves 1 across and 12 up, an angle of about 1.49 radians and so well past the limit. The item
  // spans y 200 to 300; the next move ends above the list, and the drag still follows.
  s.mouseTo({201, 262});
  s.mouseTo({201, 400});
  EXPECT_TRUE(w.isDrag);
  s.mouseUp({201, 400});
  EXPECT_FALSE(w.isDrag);
  // Release only sets the target; these frames let the view ease onto it. The drag left it near 1
  // - 138/800 = 0.8275, close to 5/6.
  s.runUntil(200);
  EXPECT_EQ(w.nowindex, 1);  // 138 of 800 hidden pixels: nearest to 5/6
  EXPECT_NEAR(view.verticalNormalizedPosition(), 5.0f / 6, 0.01f);
}

}  // namespace
}  // namespace adv
