#include "platform/fsm/weighted_draw.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace adv {
namespace {

TEST(WeightedDraw, ChoosesByWeight) {
  Random random(7);
  std::array<int, 3> hits{};
  const std::vector<float> weights{1, 3, 0};
  for (int i = 0; i < 4000; ++i) {
    int k = weightedDraw(weights, random);
    ASSERT_GE(k, 0);
    ASSERT_LT(k, 2);  // a weight of 0 is never drawn
    ++hits[k];
  }
  EXPECT_NEAR(hits[1] / 4000.0, 0.75, 0.03);

  const std::vector<float> none{0, 0};
  const std::vector<float> broken{-5, std::numeric_limits<float>::quiet_NaN(), 2};
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(weightedDraw(none, random), -1);
    EXPECT_EQ(weightedDraw({}, random), -1);
    int k = weightedDraw(broken, random);
    EXPECT_TRUE(k == 2 || k == -1) << k;  // -1 only when r lands on the total exactly
  }
}

}  // namespace
}  // namespace adv
