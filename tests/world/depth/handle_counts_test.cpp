// The table of counts by handle against a plain map making the same changes: counts added,
// raised, read and erased in random order, over keys that crowd into a few home slots (so
// that erasing from the middle of a run of entries must keep the rest of the run findable)
// and over spread keys, with the table cleared and refilled between rounds.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "platform/core/random.h"
#include "world/depth/handle_counts.h"

namespace adv {
namespace {

TEST(HandleCounts, AgreesWithAPlainMapThroughAddsErasesAndClears) {
  struct Case {
    const char* name;
    int keys;       // distinct keys in play
    uint64_t step;  // between keys: 1 << 32 crowds them, as handles of one generation do
  };
  for (const Case& c : {Case{"crowded", 40, uint64_t{1} << 32}, Case{"spread", 3000, 7919}}) {
    SCOPED_TRACE(c.name);
    Random random(17);
    HandleCounts table;
    std::map<uint64_t, uint32_t> plain;
    for (int round = 0; round < 3; ++round) {
      for (int op = 0; op < 20000; ++op) {
        const uint64_t key = 1 + static_cast<uint64_t>(random.range(0, c.keys)) * c.step;
        switch (random.range(0, 3)) {
          case 0:
            ++table[key];
            ++plain[key];
            break;
          case 1:
            table.erase(key);
            plain.erase(key);
            break;
          default: {
            const uint32_t* found = table.find(key);
            auto it = plain.find(key);
            ASSERT_EQ(found != nullptr, it != plain.end()) << "key " << key;
            if (found) ASSERT_EQ(*found, it->second) << "key " << key;
          }
        }
      }
      for (const auto& [key, count] : plain) {
        const uint32_t* found = table.find(key);
        ASSERT_NE(found, nullptr) << "key " << key;
        EXPECT_EQ(*found, count);
      }
      table.clear(static_cast<size_t>(c.keys));
      plain.clear();
      EXPECT_EQ(table.find(1), nullptr);
    }
  }
}

}  // namespace
}  // namespace adv
