// The pointer correction for displays narrower than 16:9.
#include <gtest/gtest.h>

#include <limits>

#include "world/screen_point_correction.h"

namespace adv {
namespace {

TEST(AspectCorrection, ScalesThePointerAboutTheCentreOnlyBelowSixteenByNine) {
  // Comparisons with NaN are false, so this row catches a range check that would let NaN through
  // into the scaling.
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    Vector3 pointer;
    // mainAspect is separate from width / height because a camera may cover only part of the
    // screen: the 600 x 900 row has a ratio of 2:3 but passes 4:3.
    float width, height, mainAspect;
    Vector3 expected;
  };
  // At 4:3 the scale is (16/9) / (4/3) = 4/3, so x = 0 on 1200 pixels becomes 600 - 600 * 4/3 =
  // -200, and x = 1200 becomes 1400.
  const Case cases[] = {
      {"16:9 exactly: unchanged", {100, 50, 0}, 1600, 900, kReferenceAspect, {100, 50, 0}},
      {"wider than 16:9: unchanged", {100, 50, 0}, 2100, 900, 2100.0f / 900, {100, 50, 0}},
      {"4:3: the centre stays", {600, 450, 0}, 1200, 900, 4.0f / 3, {600, 450, 0}},
      {"4:3: the corner moves out by 4/3", {0, 0, 0}, 1200, 900, 4.0f / 3, {-200, -150, 0}},
      {"4:3: the top-right corner", {1200, 900, 0}, 1200, 900, 4.0f / 3, {1400, 1050, 0}},
      {"z is passed on", {600, 450, 7}, 1200, 900, 4.0f / 3, {600, 450, 7}},
      // A half-width camera on a 4:3 screen: e = 1600, h = 1200.
      {"a camera narrower than the screen", {300, 450, 0}, 600, 900, 4.0f / 3, {300, 450, 0}},
      {"no main aspect", {10, 20, 0}, 1200, 900, 0, {10, 20, 0}},
      {"a main aspect that is not a number", {10, 20, 0}, 1200, 900, kNaN, {10, 20, 0}},
      {"a camera with no pixels", {10, 20, 0}, 0, 0, 4.0f / 3, {10, 20, 0}},
  };
  for (const Case& c : cases) {
    Vector3 got = aspectCorrectedScreenPoint(c.pointer, c.width, c.height, c.mainAspect);
    EXPECT_NEAR(got.x, c.expected.x, 1e-3f) << c.what;
    EXPECT_NEAR(got.y, c.expected.y, 1e-3f) << c.what;
    // Compared exactly, since z takes no part in the scaling that gives x and y their rounding
    // error.
    EXPECT_EQ(got.z, c.expected.z) << c.what;
  }
}

}  // namespace
}  // namespace adv
