// `adventure run --coverage`: the report covers every scene the run loaded, and its summary
// closes the standard error.
#include <gtest/gtest.h>

#include "platform/scene_files/json_text.h"
#include "tests/apps/adventure_outcome.h"
#include "tests/temp_dir.h"

namespace adv::testing {
namespace {

TEST(RunCoverage, MachinesOfEveryLoadedSceneCount) {
  TempDir dir;
  // The gate's machine finishes waiting at once and loads the hall; "Never" is never entered.
  dir.write("gate.json", R"({"objects": [{"name": "Gate", "components": [
    {"type": "Fsm", "name": "Go", "start": "Wait",
     "states": {"Wait": {"transitions": {"FINISHED": "Leave"}},
                "Leave": {"actions": [{"type": "LoadScene", "scene": "hall"}]},
                "Never": {}}}]}]})");
  dir.write("hall.json", R"({"objects": [{"name": "Hall", "components": [
    {"type": "Fsm", "name": "Stay", "states": {"Here": {}}}]}]})");
  auto r = adventure({"run", dir.file("gate.json"), "--frames", "3", "--coverage",
                      dir.file("coverage.json")});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "states 3/4, transitions 1/1\n");
  auto report = readJsonFile(dir.file("coverage.json"));
  ASSERT_TRUE(report) << report.error();
  const auto& machines = (*report)["stateMachines"];
  ASSERT_EQ(machines.size(), 2u);
  EXPECT_EQ(machines[0]["object"], "/Gate");  // gone with its scene, still reported
  EXPECT_EQ(machines[0]["unreachedStates"].dump(), R"(["Never"])");
  EXPECT_EQ(machines[1]["object"], "/Hall");
  EXPECT_EQ(machines[1]["entered"].dump(), R"({"Here":1})");

  EXPECT_EQ(adventure({"run", dir.file("gate.json"), "--coverage", dir.file("no/c.json")}).err,
            "adventure: --coverage: the folder of " + dir.file("no/c.json") +
                " does not exist\n");
}

}  // namespace
}  // namespace adv::testing
