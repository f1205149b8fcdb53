/*
 * Runs the float checks against ordinary values, boundaries, NaN and infinity, comparing the
 * reason each one returns. An empty reason means the value is accepted.
 */
#include "platform/reflect/field_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace adv {
namespace {

TEST(FieldChecks, AcceptOrRefuseWithTheirReason) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    std::function<std::string(float)> check;
    float value;
    std::string why;  // "" when accepted
  };
  // NaN compares false with every number, so a check written only as "refuse if below 0" would let
  // it through. The boundaries differ too: 0 passes notNegative but fails positive, and inRange(0,
  // 1) accepts 1 itself.
  const Case cases[] = {
      {"finite number", checks::finite, -3.5f, ""},
      {"NaN is not finite", checks::finite, nan, "must be finite"},
      {"infinity is not finite", checks::finite, -inf, "must be finite"},
      {"zero is not negative", checks::notNegative, 0.0f, ""},
      {"below zero", checks::notNegative, -0.01f, "must be a number of at least 0"},
      {"NaN is not a number of at least 0", checks::notNegative, nan, "must be a number of at least 0"},
      {"infinity is refused", checks::notNegative, inf, "must be a number of at least 0"},
      {"zero is not positive", checks::positive, 0.0f, "must be a number above 0"},
      {"positive", checks::positive, 0.5f, ""},
      {"range includes its ends", checks::inRange(0, 1), 1.0f, ""},
      {"above the range", checks::inRange(0, 1), 1.5f, "must be a number from 0 to 1"},
      {"NaN is outside any range", checks::inRange(0, 1), nan, "must be a number from 0 to 1"},
  };
  for (auto& c : cases) EXPECT_EQ(c.check(c.value), c.why) << c.what;
  // One bad component is enough to refuse a whole vector, here the middle one.
  EXPECT_EQ(checks::finite(Vector3{1, nan, 0}), "must be finite");
  EXPECT_EQ(checks::finite(Vector2{1, 2}), "");
}

}  // namespace
}  // namespace adv
