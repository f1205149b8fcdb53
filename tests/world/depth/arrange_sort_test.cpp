// Sorting order from depth: ceil(z * -10) on top of the order the sprite started with.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "platform/log/log.h"
#include "platform/sprites/sprite_renderer.h"
#include "tests/support/loaded_scene.h"
#include "world/depth/arrange_sort.h"

namespace adv {
namespace {

using testkit::LoadedScene;

std::string spriteScene(float z, int order, bool everyFrame) {
  return R"({"objects": [{"name": "Prop", "position": [0, 0, )" + std::to_string(z) +
         R"(], "components": [{"type": "SpriteRenderer", "sortingOrder": )" +
         std::to_string(order) + R"(}, {"type": "ArrangeSort", "everyFrame": )" +
         (everyFrame ? "true" : "false") + "}]}]}";
}

struct OrderCase {
  float z;
  int originOrder;
  int order;
};

TEST(ArrangeSort, OrderIsTheCeilingOfMinusTenTimesDepthPlusTheStartingOrder) {
  const OrderCase cases[] = {
      {0.05f, 5, 5},   // ceil(-0.5) = 0
      {-0.31f, 5, 9},  // ceil(3.1) = 4
      {1.0f, 5, -5},   //
      {0.1f, 0, -1},   // a whole step exactly
      {-0.1f, 0, 1},   //
      {0.0f, -3, -3},  //
      {-0.01f, 0, 1},  // any part of a step rounds up
      {12.34f, 100, -23},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("z " + std::to_string(c.z) + ", order " + std::to_string(c.originOrder));
    LoadedScene w(spriteScene(c.z, c.originOrder, false));
    w.step();
    EXPECT_EQ(w.component<SpriteRenderer>("/Prop").sortingOrder, c.order);
  }
}

TEST(ArrangeSort, DepthIsTheWorldDepth) {
  // Local x 0.3 inside a parent at z 1, turned a quarter about y and scaled 2: world z 0.4.
  LoadedScene w(R"({"objects": [{"name": "Stage", "position": [2, 1, 1], "rotation": [0, 90, 0],
    "scale": [2, 2, 2], "children": [{"name": "Prop", "position": [0.3, 0, 0],
      "components": [{"type": "SpriteRenderer", "sortingOrder": 1}, {"type": "ArrangeSort"}]}]}]})");
  w.step();
  EXPECT_NEAR(w.object("/Stage/Prop").transform().position().z, 0.4f, 1e-5f);
  EXPECT_EQ(w.component<SpriteRenderer>("/Stage/Prop").sortingOrder, -3);  // ceil(-4) + 1
}

TEST(ArrangeSort, FarOrInvalidDepthsStayWithinAnInt) {
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(ArrangeSort::orderForDepth(-1e30f, 0), INT_MAX);
  EXPECT_EQ(ArrangeSort::orderForDepth(inf, 0), INT_MIN);
  EXPECT_EQ(ArrangeSort::orderForDepth(-300000000.0f, INT_MAX), INT_MAX);
  EXPECT_EQ(ArrangeSort::orderForDepth(300000000.0f, INT_MIN), INT_MIN);

  // A depth that is not a number leaves the sprite's order alone.
  LoadedScene w(spriteScene(0, 7, true));
  w.step();
  w.object("/Prop").transform().setPosition({0, 0, std::nanf("")});
  w.step();
  EXPECT_EQ(w.component<SpriteRenderer>("/Prop").sortingOrder, 7);
}

TEST(ArrangeSort, EveryFrameFollowsTheDepthFromTheStartingOrder) {
  for (bool everyFrame : {false, true}) {
    SCOPED_TRACE(everyFrame ? "every frame" : "once");
    LoadedScene w(spriteScene(0.0f, 2, everyFrame));
    w.step();
    auto& sprite = w.component<SpriteRenderer>("/Prop");
    EXPECT_EQ(sprite.sortingOrder, 2);
    w.object("/Prop").transform().setPosition({0, 0, -0.25f});
    w.step(3);  // the starting order is kept, not added up frame after frame
    EXPECT_EQ(sprite.sortingOrder, everyFrame ? 5 : 2);
  }
}

TEST(ArrangeSort, WithoutASpriteNothingHappens) {
  ScopedLogCapture log;
  LoadedScene w(R"({"objects": [{"name": "Prop", "position": [0, 0, 1],
                               "components": [{"type": "ArrangeSort", "everyFrame": true}]}]})");
  w.step(2);
  EXPECT_TRUE(log->entries.empty());
}

}  // namespace
}  // namespace adv
