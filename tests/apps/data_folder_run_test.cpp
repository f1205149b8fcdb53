// A run's data folder as components see it: --data given relative to the working folder is
// used as an absolute file URL, and a run without it warns instead of reading anything.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "apps/adventure.h"
#include "tests/temp_dir.h"
#include "textinput/filter_help.h"

namespace adv::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kScene =
    R"({"objects": [{"name": "Words", "components": [{"type": "FilterHelp"}]}]})";
constexpr const char* kSteps =
    R"([{"frame": 2, "call": {"target": "/Words#FilterHelp", "method": "filter",
                              "args": ["a bad day"]}}])";

std::string run(const TempDir& dir, std::vector<std::string> extra) {
  FilterHelp::setSentiWords(nullptr);  // each run loads the list afresh
  std::vector<std::string> args = {"run", dir.file("scene.json"), "--input",
                                   dir.file("steps.json")};
  args.insert(args.end(), extra.begin(), extra.end());
  std::ostringstream out, err;
  EXPECT_EQ(adventureMain(args, out, err), 0) << err.str();
  FilterHelp::setSentiWords(nullptr);
  return out.str();
}

TEST(DataFolderRun, TheWordListLoadsFromTheDataFolder) {
  TempDir dir;
  dir.write("scene.json", kScene);
  dir.write("steps.json", kSteps);
  fs::create_directories(dir.file("data"));
  dir.write("data/sen.txt", "bad,day");
  std::string relative = fs::relative(dir.file("data")).string();

  EXPECT_EQ(run(dir, {"--data", relative}),
            "bad,day\n2\n..........\n包含敏感词汇:bad,需要进行替换\na ********* day\n");

  std::string missing = fs::relative(dir.path()).string();
  EXPECT_EQ(run(dir, {"--data", missing}),
            "warning: Could not load file://" + dir.path() +
                "/sen.txt: no such file; it reads as empty text\n\n1\n..........\n");
  EXPECT_EQ(run(dir, {}),
            "warning: Could not load /sen.txt: no read-only data folder is set; it reads as empty "
            "text\n\n1\n..........\n");
}

}  // namespace
}  // namespace adv::testing
