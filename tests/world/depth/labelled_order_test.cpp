// The labelled order against a plain list making the same moves: runs of moves into one
// place (which use up the labels there and make them spread out again), moves to the front
// and the end, and moves anywhere. After every move the order read along the list is the
// plain list's, and every slot comes before the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/random.h"
#include "world/depth/labelled_order.h"

namespace adv {
namespace {

std::vector<uint32_t> readOut(const LabelledOrder& order) {
  std::vector<uint32_t> out;
  for (uint32_t s = order.first(); s != LabelledOrder::kNone; s = order.next(s)) out.push_back(s);
  return out;
}

void moveAfter(std::vector<uint32_t>& plain, uint32_t item, uint32_t place) {
  plain.erase(std::find(plain.begin(), plain.end(), item));
  plain.insert(std::find(plain.begin(), plain.end(), place) + 1, item);
}

TEST(LabelledOrder, FollowsEveryMoveAndComparesAlongTheList) {
  Random random(5);
  for (uint32_t count : {2u, 3u, 300u}) {
    LabelledOrder order;
    order.reset(count);
    std::vector<uint32_t> plain(count);
    for (uint32_t i = 0; i < count; ++i) plain[i] = i;
    uint32_t last = 0;  // the slot moved last
    auto pick = [&] { return static_cast<uint32_t>(random.range(0, static_cast<int>(count))); };
    for (int step = 0; step < 4000; ++step) {
      uint32_t item = pick(), place = pick();
      switch (step / 500 % 4) {
        case 0: place = last; break;  // a run into one place: each after the one moved before
        case 1: place = plain.back(); break;   // to the end
        case 2: place = plain.front(); break;  // to just after the first
        default: break;                        // anywhere
      }
      if (item == place) continue;
      order.moveAfter(item, place);
      moveAfter(plain, item, place);
      last = item;
      const std::vector<uint32_t> read = readOut(order);
      ASSERT_EQ(read, plain) << count << " slots, move " << step;
      for (size_t k = 1; k < read.size(); ++k)
        ASSERT_TRUE(order.comesBefore(read[k - 1], read[k]) && !order.comesBefore(read[k], read[k - 1]))
            << count << " slots, move " << step << ", at " << k;
    }
  }
}

}  // namespace
}  // namespace adv
