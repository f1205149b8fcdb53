#include <gtest/gtest.h>

#include "platform/ui/rect_mask_2d.h"
#include "tests/platform/controls/scroll_view_kit.h"

namespace adv {
namespace {

using testkit::ScrollList;

TEST(ScrollRect, NormalisedPositionIsOneAtTheTopAndMovesTheContent) {
  ScrollList list;
  list.frame();
  EXPECT_FLOAT_EQ(list.scroll->verticalNormalizedPosition(), 1);
  list.scroll->setVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(list.contentY(), 800);
  list.scroll->setVerticalNormalizedPosition(0.625f);
  EXPECT_FLOAT_EQ(list.contentY(), 300);
  EXPECT_FLOAT_EQ(list.scroll->verticalNormalizedPosition(), 0.625f);
}

// A drag pulling the content down past its top: clamped it does not move, elastic it follows
// less than the pointer and springs back once released; unrestricted it follows exactly.
TEST(ScrollRect, DragPastTheEdgeClampsResistsOrFollows) {
  struct Case {
    ScrollMovementType movement;
    float minY, maxY;  // where the content stands while held, 100 pixels past the edge
    float afterRelease;
  };
  const Case cases[] = {
      {ScrollMovementType::Clamped, 0, 0, 0},
      {ScrollMovementType::Elastic, -99, -1, 0},
      {ScrollMovementType::Unrestricted, -100, -100, -100},
  };
  for (const Case& c : cases) {
    ScrollList list(c.movement);
    list.scroll->inertia = false;
    list.frame();
    list.dragBy({200, 200}, {0, -100});
    EXPECT_GE(list.contentY(), c.minY) << static_cast<int>(c.movement);
    EXPECT_LE(list.contentY(), c.maxY) << static_cast<int>(c.movement);
    list.mouseUp({200, 112});
    list.frames(60);
    EXPECT_NEAR(list.contentY(), c.afterRelease, 0.5f) << static_cast<int>(c.movement);
  }
}

TEST(ScrollRect, ElasticResistanceGrowsWithThePull) {
  ScrollList list;
  list.frame();
  list.dragBy({200, 150}, {0, -50});
  float small = -list.contentY();
  list.mouseTo({200, 150 + 12 - 400});
  float large = -list.contentY();
  EXPECT_GT(small, 0);
  EXPECT_GT(large, small);
  EXPECT_LT(large - small, 350);  // far less than the extra 350 pixels of pull
  EXPECT_LT(large, 200);          // never past the view's size
}

TEST(ScrollRect, InertiaCarriesTheContentOnAndDecelerates) {
  ScrollList list;
  list.frame();
  list.mouseDown({200, 120});
  for (int i = 1; i <= 5; ++i) list.mouseTo({200, 120 + 20.0f * i});
  list.mouseUp({200, 220});
  float released = list.contentY();
  float v0 = list.scroll->velocity.y;
  list.frames(10);
  EXPECT_GT(v0, 0);
  EXPECT_GT(list.contentY(), released);
  EXPECT_LT(list.scroll->velocity.y, v0);
  list.frames(300);
  EXPECT_EQ(list.scroll->velocity.y, 0);
}

TEST(ScrollRect, WheelUpMovesTowardTheTopAndClampedStopsThere) {
  ScrollList list(ScrollMovementType::Clamped);
  list.scroll->scrollSensitivity = 50;
  list.frame();
  list.scroll->setVerticalNormalizedPosition(0.5f);
  list.frame([](Input& in) {
    in.setMousePosition({200, 200});
    in.addWheel({0, 1});
  });
  EXPECT_FLOAT_EQ(list.contentY(), 350);
  list.frame([](Input& in) { in.addWheel({0, 20}); });
  EXPECT_FLOAT_EQ(list.contentY(), 0);
}

TEST(RectMask2D, HidesChildrenOutsideItsRectangleFromTheRayCast) {
  ScrollList list;
  list.view->addComponent<RectMask2D>();
  SceneObject* row = list.element("Row", {0, 400, 200, 600}, &list.content->sceneObject());
  list.frame();
  auto& events = EventSystem::of(list.scene);
  // Inside the view the row is hit; below the view the row still covers the point, but the
  // mask hides it.
  auto inside = events.raycastInterfaceAll({150, 150});
  ASSERT_FALSE(inside.empty());
  EXPECT_EQ(inside.front().object.get(), row);
  auto below = events.raycastInterfaceAll({150, 50});
  for (auto& hit : below) EXPECT_NE(hit.object.get(), row);
  list.view->getComponent<RectMask2D>()->setEnabled(false);
  below = events.raycastInterfaceAll({150, 50});
  ASSERT_FALSE(below.empty());
  EXPECT_EQ(below.front().object.get(), row);
}

}  // namespace
}  // namespace adv
