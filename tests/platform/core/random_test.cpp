/*
 * Checks that a seed fixes the sequence of Random and that its ranges exclude the upper bound.
 */
#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace adv {
namespace {

TEST(Random, SameSeedSameSequenceOtherSeedOtherSequence) {
  Random a(7), b(7), c(8);
  std::vector<uint32_t> sa, sb, sc;
  for (int i = 0; i < 16; ++i)
    sa.push_back(a.next()), sb.push_back(b.next()), sc.push_back(c.next());
  EXPECT_EQ(sa, sb);
  EXPECT_NE(sa, sc);
  a.seed(7);
  EXPECT_EQ(a.next(), sa[0]);
}

TEST(Random, RangesStayInBoundsAndReachBothEnds) {
  Random r(1);
  bool sawMin = false, sawMax = false;
  // range(-3, 3) gives -3 to 2, so 2000 draws over six values practically must hit both ends.
  for (int i = 0; i < 2000; ++i) {
    int v = r.range(-3, 3);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 3);
    sawMin |= v == -3;
    sawMax |= v == 2;
    float f = r.value();
    ASSERT_GE(f, 0.0f);
    ASSERT_LT(f, 1.0f);
  }
  EXPECT_TRUE(sawMin && sawMax);
  EXPECT_EQ(r.range(5, 5), 5);
  EXPECT_EQ(r.range(5, 1), 5);
  // The span of 4294967295 does not fit an int.
  int wide = r.range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  EXPECT_LT(wide, std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace adv
