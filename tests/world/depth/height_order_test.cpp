// The height order against a plain stable sort of the same list: frame after frame of small
// moves (sorted by moving a few entries), then whole reshuffles (sorted in full), with equal
// heights, both zeros, infinities, heights that are not numbers and destroyed entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "world/depth/height_order.h"

namespace adv {
namespace {

// 0: destroyed, 1: no height, 2: a height; ordered highest first.
int rankOf(const Ref<SceneObject>& ref) {
  SceneObject* o = ref.get();
  if (!o) return 0;
  return std::isnan(o->transform().position().y) ? 1 : 2;
}

std::vector<Ref<SceneObject>> expectedOrder(std::vector<Ref<SceneObject>> list) {
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    int ra = rankOf(a), rb = rankOf(b);
    if (ra != rb) return ra > rb;
    return ra == 2 && a->transform().position().y > b->transform().position().y;
  });
  return list;
}

std::vector<Handle> handlesOf(const std::vector<Ref<SceneObject>>& list) {
  std::vector<Handle> out;
  for (const auto& ref : list) out.push_back(ref.handle());
  return out;
}

TEST(HeightOrder, SortsAsAStableSortDoesWhetherAFewEntriesMoveOrAll) {
  Scene scene;
  Random random(7);
  std::vector<Ref<SceneObject>> list;
  for (int i = 0; i < 400; ++i) {
    SceneObject* o = scene.createObject("O");
    // Heights on a coarse grid, so that many are equal.
    o->transform().setPosition({0, static_cast<float>(random.range(0, 50)), 0});
    list.emplace_back(o);
  }
  list[17]->transform().setPosition({0, std::numeric_limits<float>::quiet_NaN(), 0});
  HeightOrder order;
  auto check = [&](const char* what, int frame) {
    std::vector<Ref<SceneObject>> expected = expectedOrder(list);
    order.sort(list);
    ASSERT_EQ(handlesOf(list), handlesOf(expected)) << what << ", frame " << frame;
    for (size_t i = 0; i < list.size(); ++i) {
      float h = order.heights()[i];
      SceneObject* o = list[i].get();
      if (o && !std::isnan(o->transform().position().y))
        ASSERT_EQ(h, o->transform().position().y) << what << ", entry " << i;
      else
        ASSERT_TRUE(std::isnan(h)) << what << ", entry " << i;
    }
  };
  check("first sort", 0);
  for (int frame = 1; frame <= 30; ++frame) {
    // A few objects step up or down by a grid step or two.
    for (int k = 0; k < 8; ++k) {
      Transform& t = list[random.range(0, 400)]->transform();
      Vector3 p = t.position();
      if (!std::isnan(p.y)) t.setPosition({0, p.y + static_cast<float>(random.range(-2, 3)), 0});
    }
    check("small moves", frame);
  }
  // Whole reshuffles, with both zeros (one height) and both infinities among the heights.
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  for (int frame = 1; frame <= 3; ++frame) {
    for (const auto& ref : list)
      if (SceneObject* o = ref.get(); o && !std::isnan(o->transform().position().y)) {
        float h = static_cast<float>(random.range(-3, 50));
        if (h == 0 && random.range(0, 2)) h = -0.0f;
        if (h == -3) h = random.range(0, 2) ? kInfinity : -kInfinity;
        o->transform().setPosition({0, h, 0});
      }
    check("reshuffled", frame);
  }
  scene.destroy(*list[100]);
  scene.destroy(*list[3]);
  scene.runFrame(0, 0, 1.0 / 60);
  check("two destroyed", 1);
  check("settled", 2);
}

}  // namespace
}  // namespace adv
