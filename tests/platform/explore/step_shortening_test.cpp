// Delta debugging of steps: what is left still shows the finding and holds no step it can do
// without.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/explore/step_shortening.h"

namespace adv {
namespace {

TEST(StepShortening, KeepsExactlyTheStepsTheFindingNeeds) {
  struct Case {
    const char* name;
    size_t count;
    std::vector<size_t> needed;
  };
  const Case cases[] = {
      {"two apart", 20, {3, 17}}, {"a run", 16, {5, 6, 7, 8}},     {"none", 9, {}},
      {"all", 4, {0, 1, 2, 3}},   {"first and last", 31, {0, 30}},
  };
  for (const Case& c : cases) {
    size_t tries = 0;
    auto shows = [&](const std::vector<size_t>& kept) {
      ++tries;
      return std::includes(kept.begin(), kept.end(), c.needed.begin(), c.needed.end());
    };
    EXPECT_EQ(shortenSteps(c.count, shows), c.needed) << c.name;
    EXPECT_LT(tries, c.count * c.count) << c.name;
  }
}

TEST(StepShortening, AFindingThatNeedsAnOrderedPairKeepsBothInOrder) {
  // Shows when step 2 comes before step 9 (both kept, in order) and step 4 is gone.
  auto shows = [](const std::vector<size_t>& kept) {
    auto at = [&](size_t s) { return std::find(kept.begin(), kept.end(), s); };
    return at(2) != kept.end() && at(9) != kept.end() && at(2) < at(9) && at(4) == kept.end();
  };
  EXPECT_EQ(shortenSteps(12, shows), (std::vector<size_t>{2, 9}));
}

TEST(StepShortening, StopsAtTheLimitOfTries) {
  size_t tries = 0;
  auto never = [&](const std::vector<size_t>&) {
    ++tries;
    return false;
  };
  auto kept = shortenSteps(1000, never, 25);
  EXPECT_EQ(tries, 25u);
  EXPECT_EQ(kept.size(), 1000u);
}

}  // namespace
}  // namespace adv
