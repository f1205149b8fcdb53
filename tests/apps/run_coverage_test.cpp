// `adventure run --coverage`: the report covers every scene the run loaded, and its summary
// closes the standard error.
#include <gtest/gtest.h>

#include "platform/content/json_text.h"
#include "tests/apps/adventure_outcome.h"
#include "tests/temp_dir.h"

namespace adv::testing {
namespace {

const std::string kDemo = ADVENTURE_SOURCE_DIR "/content/demo/";

TEST(RunCoverage, TheOpeningsMachinesCountAfterItLoadsTheRoom) {
  TempDir dir;
  auto r = adventure({"run", kDemo + "opening.json", "--input", kDemo + "opening.steps.json",
                      "--publisher", kDemo + "opening.answers.json", "--coverage",
                      dir.file("coverage.json")});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "states 8/8, transitions 5/5\n");
  auto report = readJsonFile(dir.file("coverage.json"));
  ASSERT_TRUE(report) << report.error();
  std::vector<std::string> machines;
  for (auto& m : (*report)["stateMachines"])
    machines.push_back(m["object"].get<std::string>() + "#Fsm:" + m["name"].get<std::string>());
  // The opening's machine went with its scene; the room's two ran to the end.
  EXPECT_EQ(machines, (std::vector<std::string>{"/Chest#Fsm:State", "/Opening#Fsm:Opening",
                                                "/Room/Door#Fsm:Door"}));

  EXPECT_EQ(adventure({"run", kDemo + "room.json", "--coverage", dir.file("no/c.json")}).err,
            "adventure: --coverage: the folder of " + dir.file("no/c.json") +
                " does not exist\n");
}

}  // namespace
}  // namespace adv::testing
