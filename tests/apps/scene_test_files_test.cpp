// Finding case files and splitting them into shards.
#include "apps/scene_test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/temp_dir.h"

namespace adv::testing {
namespace {

// Builds a small tree of files in a temporary folder, asks findSceneTestFiles for the case files
// in it, then adds names that cannot be read as files and asks again. The last part needs no
// files: it splits made-up names with casesOfShard and puts the parts back together.
TEST(SceneTestFiles, CaseFilesAreFoundSortedAndEveryShardSplitCoversEachOnce) {
  TempDir dir;
  std::filesystem::create_directories(dir.file("rooms"));
  for (const char* name : {"b.test.json", "a.test.json", "rooms/c.test.json", "notes.json",
                           "rooms/c.dump.json", ".test.json"})
    dir.write(name, "{}");
  // a.test.json is reachable twice, through the folder and by its own path, yet must be listed
  // once.
  auto found = findSceneTestFiles({dir.path(), dir.file("a.test.json")});
  ASSERT_TRUE(found) << found.error();
  EXPECT_EQ(*found, (std::vector<std::string>{dir.file("a.test.json"), dir.file("b.test.json"),
                                              dir.file("rooms/c.test.json")}));
  EXPECT_FALSE(findSceneTestFiles({dir.file("nowhere")}));

  // Names of case files that are no file to read are left out with a line each.
  namespace fs = std::filesystem;
  fs::create_symlink(dir.file("loop.test.json"), dir.file("loop.test.json"));
  fs::create_symlink(dir.file("gone.json"), dir.file("rooms/gone.test.json"));
  fs::create_directories(dir.file("folder.test.json"));
  std::vector<std::string> skipped;
  found = findSceneTestFiles({dir.path()}, &skipped);
  ASSERT_TRUE(found) << found.error();
  EXPECT_EQ(found->size(), 3u);
  std::sort(skipped.begin(), skipped.end());
  EXPECT_EQ(skipped, (std::vector<std::string>{
                         dir.file("folder.test.json") + ": skipped: a folder",
                         dir.file("loop.test.json") + ": skipped: a symbolic link that loops",
                         dir.file("rooms/gone.test.json") +
                             ": skipped: a symbolic link that points nowhere"}));

  std::vector<std::string> cases;
  for (int i = 0; i < 11; ++i) cases.push_back("case" + std::to_string(i));
  for (int count = 1; count <= 4; ++count) {
    std::vector<std::string> all;
    for (int index = 1; index <= count; ++index) {
      auto part = casesOfShard(cases, {index, count});
      // Whole-number division plus one bounds a part: 11 cases in 4 shards allow at most 11 / 4 +
      // 1 = 3.
      EXPECT_LE(part.size(), cases.size() / count + 1);
      all.insert(all.end(), part.begin(), part.end());
    }
    // Sorting keeps duplicates, so a case handed out twice or left out makes the lists differ.
    // Names sort as text, case10 before case2, so the expected list is sorted too.
    std::sort(all.begin(), all.end());
    auto sorted = cases;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(all, sorted) << count << " shards";
  }
}

}  // namespace
}  // namespace adv::testing
