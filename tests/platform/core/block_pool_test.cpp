// The pool behind scene objects and components: blocks of every size class (and the sizes
// it hands on to the heap) are aligned, never overlap while held, keep what was written to
// them, and can be given back and taken again in any order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/core/block_pool.h"
#include "platform/core/random.h"

namespace adv {
namespace {

struct Held {
  unsigned char* at;
  size_t size;
  unsigned char fill;
};

void expectIntact(const Held& h) {
  for (size_t k = 0; k < h.size; ++k)
    ASSERT_EQ(h.at[k], h.fill) << "a block of " << h.size << " bytes was overwritten";
}

TEST(BlockPool, BlocksAreAlignedApartAndKeepTheirContentsThroughReuse) {
  Random random(3);
  std::vector<Held> held;
  auto take = [&](size_t size) {
    auto* at = static_cast<unsigned char*>(block_pool::allocate(size));
    ASSERT_EQ(reinterpret_cast<uintptr_t>(at) % alignof(std::max_align_t), 0u) << size;
    auto fill = static_cast<unsigned char>(held.size() * 7 + 1);
    std::memset(at, fill, size);
    held.push_back({at, size, fill});
  };
  // Sizes across the classes, at their edges, and past the largest.
  const std::vector<size_t> sizes = {1, 15, 16, 17, 48, 200, 1000, 2047, 2048, 2049, 5000};
  for (int round = 0; round < 3; ++round) {
    for (int k = 0; k < 3000; ++k) take(sizes[random.range(0, static_cast<int>(sizes.size()))]);
    // Held blocks do not overlap.
    std::vector<Held> byAddress = held;
    std::sort(byAddress.begin(), byAddress.end(), [](const Held& a, const Held& b) {
      return std::less<const unsigned char*>()(a.at, b.at);
    });
    for (size_t k = 1; k < byAddress.size(); ++k)
      ASSERT_LE(byAddress[k - 1].at + byAddress[k - 1].size, byAddress[k].at);
    for (const Held& h : held) expectIntact(h);
    // Give back about half, in no particular order; the rest must be untouched when the
    // next round takes blocks again.
    std::vector<Held> kept;
    for (const Held& h : held) {
      if (random.range(0, 2)) {
        block_pool::release(h.at, h.size);
      } else {
        kept.push_back(h);
      }
    }
    held = std::move(kept);
  }
  for (const Held& h : held) {
    expectIntact(h);
    block_pool::release(h.at, h.size);
  }
  block_pool::release(nullptr, 16);  // nothing to give back
}

}  // namespace
}  // namespace adv
