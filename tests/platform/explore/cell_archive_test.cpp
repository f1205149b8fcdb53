// The bot's archive: the shortest steps per cell, the draw of cells to go back to, and dead
// ends read off what each cell led to.
#include <gtest/gtest.h>

#include "platform/core/random.h"
#include "platform/explore/cell_archive.h"

namespace adv {
namespace {

using nlohmann::json;

json steps(size_t n) {
  json s = json::array();
  for (size_t i = 0; i < n; ++i) s.push_back({{"frame", i}, {"key", "tab"}});
  return s;
}

TEST(CellArchive, KeepsTheShortestStepsFound) {
  CellArchive archive;
  size_t a = archive.reach("a", {}, false, steps(5), 100);
  EXPECT_EQ(archive.reach("a", {}, false, steps(7), 10), a);  // more steps: kept as it was
  EXPECT_EQ(archive.cells()[a].steps.size(), 5u);
  archive.reach("a", {}, false, steps(5), 60);  // as many, fewer frames
  EXPECT_EQ(archive.cells()[a].frames, 60);
  archive.reach("a", {}, false, steps(2), 300);  // fewer steps
  EXPECT_EQ(archive.cells()[a].steps.size(), 2u);
  EXPECT_EQ(archive.cells()[a].frames, 300);
  EXPECT_EQ(archive.size(), 1u);
}

TEST(CellArchive, DrawsSeldomChosenCellsMoreOften) {
  CellArchive archive;
  for (const char* id : {"start", "middle", "deep"}) archive.reach(id, {}, false, steps(0), 1);
  Random random(7);
  // "start" has been visited a hundred times already.
  for (int i = 0; i < 100; ++i) archive.visited(0);
  std::vector<size_t> counts(3, 0);
  auto before = archive.cells()[0].chosen;
  for (size_t c : archive.choose(300, random)) counts[c]++;
  EXPECT_EQ(archive.cells()[0].chosen, before + counts[0]);
  EXPECT_LT(counts[0], counts[1]);
  EXPECT_LT(counts[0], counts[2]);
  // The same generator state gives the same draw.
  CellArchive again = archive;
  Random r1(3), r2(3);
  EXPECT_EQ(archive.choose(20, r1), again.choose(20, r2));
}

TEST(CellArchive, ADeadEndIsARegionThatLeadsToNoEndingOnceTriedEnough) {
  // start -> key -> out (ending); key -> well -> well bottom (a dead end of two cells);
  // start -> attic, which leads back to start.
  CellArchive archive;
  auto cell = [&](const char* id, size_t n, bool ending = false) {
    return archive.reach(id, {}, ending, steps(n), 10);
  };
  size_t start = cell("start", 0), key = cell("key", 1), out = cell("out", 2, true);
  size_t well = cell("well", 2), bottom = cell("bottom", 3), attic = cell("attic", 1);
  archive.led(start, key);
  archive.led(key, out);
  archive.led(key, well);
  archive.led(well, bottom);
  archive.led(start, attic);
  archive.led(attic, start);
  for (size_t c = 0; c < archive.size(); ++c)
    for (int i = 0; i < 5; ++i) archive.tried(c);
  EXPECT_EQ(archive.deadEnds(5), (std::vector<size_t>{well}));
  EXPECT_EQ(archive.deadRegion(well), (std::set<size_t>{well, bottom}));
  // Not tried enough: the bottom of the well may still lead somewhere.
  EXPECT_TRUE(archive.deadEnds(6).empty());
}

}  // namespace
}  // namespace adv
