// `adventure explore` on small variants of the demo's key-and-door puzzle: the bot finds what
// each has planted, its shortened steps replay to it with `adventure run`, and the same seed
// and frame budget give the same report at any number of workers.
#include <gtest/gtest.h>

#include <filesystem>

#include "apps/child_process.h"
#include "platform/scene_files/json_text.h"
#include "tests/apps/adventure_outcome.h"
#include "tests/temp_dir.h"

namespace adv::testing {
namespace {

using nlohmann::json;

// Relative, so these tests have to be started from the folder that holds tests/.
const std::string kFixtures = "tests/fixtures/explore/";

// Runs the explorer into the folder `out` of `dir` and returns its report.json. An expectedCode of
// -1 accepts any exit status. Without a readable report the test is marked failed and an empty
// object returned, so the caller's own checks fail instead of reading through an error.
json explore(const std::string& scene, const TempDir& dir, const std::string& out,
             std::vector<std::string> more, int expectedCode = -1) {
  std::vector<std::string> args{"explore", kFixtures + scene, "--out", dir.file(out)};
  args.insert(args.end(), more.begin(), more.end());
  auto r = adventure(args);
  if (expectedCode >= 0) EXPECT_EQ(r.code, expectedCode) << r.out << r.err;
  auto report = readJsonFile(dir.file(out + "/report.json"));
  if (!report) {
    ADD_FAILURE() << report.error();
    return json::object();
  }
  return *report;
}

TEST(ExploreCommand, FindsWhatEachVariantPlantsAndItsShortStepsReplayToIt) {
  struct Case {
    const char* scene;
    const char* kind;
    // Whether a replay (its log and dump) shows the finding.
    bool (*shows)(const Outcome& run, const json& dump);
  };
  // How a finding shows differs by kind: a dead end is seen in the final state of a machine, a
  // broken action in the log of the run.
  const Case cases[] = {
      {"dead_end.json", "dead end",
       [](const Outcome&, const json& dump) {
         // Goes by position: the second component of the first object in the fixture. Reordering
         // the fixture breaks this lookup.
         return dump["objects"][0]["components"][1]["state"] == "KeyLost";
       }},
      {"broken_action.json", "error",
       [](const Outcome& run, const json&) {
         return run.out.find("Out / CallMethod: say takes 1 argument, got 0") != std::string::npos;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    TempDir dir;
    // Status 1 means that something was found. The seed given here has to match the one replay()
    // uses below, because the steps are replayed under the same seed.
    json report = explore(c.scene, dir, "out",
                          {"--frames", "8000", "-j", "2", "--seed", "3", "--tries", "12"}, 1);
    ASSERT_EQ(report["findings"].size(), 1u) << report["findings"].dump();
    const json& f = report["findings"][0];
    EXPECT_EQ(f["kind"], c.kind);
    EXPECT_TRUE(f["replays"].get<bool>());
    const size_t count = f["stepCount"].get<size_t>();
    // Shortening may find nothing to drop, so equal counts are allowed.
    EXPECT_LE(count, f["rawStepCount"].get<size_t>());
    EXPECT_TRUE(std::filesystem::exists(dir.file("out/" + f["screenshot"].get<std::string>())));
    // Runs the steps in this process and tells whether the finding shows. Each call overwrites
    // steps.json and dump.json, so the calls must follow one another.
    auto replay = [&](const json& steps) {
      dir.write("steps.json", steps.dump());
      auto run = adventure({"run", kFixtures + c.scene, "--seed", "3", "--input",
                            dir.file("steps.json"), "--dump", dir.file("dump.json")});
      // The run exits with 0 even where the finding is a logged error, so the status cannot tell
      // whether it was reproduced.
      EXPECT_EQ(run.code, 0) << run.err;
      return c.shows(run, *readJsonFile(dir.file("dump.json")));
    };
    auto steps = readJsonFile(dir.file("out/" + f["steps"].get<std::string>()));
    ASSERT_TRUE(steps) << steps.error();
    // Both the shortened steps and the raw ones they were cut from have to lead to the finding.
    EXPECT_TRUE(replay(*steps));
    EXPECT_TRUE(replay(*readJsonFile(dir.file("out/" + f["rawSteps"].get<std::string>()))));
    // Each step left is needed (the last one of the file, past the count, only makes the
    // run last to the finding's frame).
    for (size_t i = 0; i < count; ++i) {
      // Starts from the full list each time, so one step is missing and no more. With a count of 3
      // the file has a fourth step; indexes 0 to 2 are tried and the fourth stays.
      json without = *steps;
      without.erase(without.begin() + static_cast<std::ptrdiff_t>(i));
      EXPECT_FALSE(replay(without)) << "step " << i << " is not needed";
    }
  }
}

// The explorer takes a frame as hung after 0.3 seconds, and the replay gets a full second to show
// the same.
TEST(ExploreCommand, AFrameThatNeverEndsIsAHangWhoseStepsHangAgain) {
  TempDir dir;
  json report =
      explore("endless_fall.json", dir, "out", {"--frames", "1500", "-j", "2", "--hang", "0.3"}, 1);
  ASSERT_EQ(report["findings"].size(), 1u) << report["findings"].dump();
  const json& f = report["findings"][0];
  EXPECT_EQ(f["kind"], "hang");
  EXPECT_LE(f["stepCount"].get<size_t>(), f["rawStepCount"].get<size_t>());
  // The replay runs as a child process because a frame that never ends would hang this test too;
  // the child is stopped after the time given.
  auto ran = runChild({ADVENTURE_BINARY, "run", kFixtures + "endless_fall.json", "--input",
                       dir.file("out/" + f["steps"].get<std::string>())},
                      dir.file("log.txt"), dir.file("err.txt"), 1.0);
  ASSERT_TRUE(ran) << ran.error();
  // Here the timeout is the success; a run that finishes did not reproduce the hang.
  EXPECT_TRUE(ran->timedOut);
}

TEST(ExploreCommand, ListsTheStateNothingReaches) {
  TempDir dir;
  // Status 0: a state that was not reached is listed as coverage and does not count as a finding.
  json report = explore("unreachable_state.json", dir, "out", {"--frames", "2000", "-j", "2"}, 0);
  EXPECT_EQ(report["findings"], json::array());
  EXPECT_EQ(report["unreached"]["states"],
            json::parse(R"([{"machine": "/Game#Fsm:Game", "state": "Secret"}])"));
  // Four states with three reached, which leaves Secret as the one listed above.
  EXPECT_EQ(report["states"], json::parse(R"({"reached": 3, "total": 4})"));
  auto coverage = readJsonFile(dir.file("out/coverage.json"));
  ASSERT_TRUE(coverage) << coverage.error();
  EXPECT_EQ((*coverage)["states"], report["states"]);
}

// The budget is in frames because one in seconds would depend on the speed of the machine.
TEST(ExploreCommand, TheSameSeedAndFramesGiveTheSameReportAtAnyNumberOfWorkers) {
  TempDir dir;
  const std::vector<std::string> budget{"--frames", "8000", "--seed", "11", "--tries", "12"};
  // Puts the shared budget in front of the options of one run.
  auto with = [&](std::vector<std::string> more) {
    more.insert(more.begin(), budget.begin(), budget.end());
    return more;
  };
  // The first two runs are alike and show that a repeat gives the same report; the third changes
  // only the number of workers.
  explore("dead_end.json", dir, "a", with({"-j", "1"}), 1);
  explore("dead_end.json", dir, "b", with({"-j", "1"}), 1);
  explore("dead_end.json", dir, "c", with({"-j", "3"}), 1);
  // Reports name their own folder in the replay lines; the rest is the same byte for byte.
  auto text = [&](const std::string& out) {
    std::string t = readFile(dir.file(out + "/report.json"));
    // Replaces one occurrence per pass and searches again from the start. It ends because "OUT"
    // does not contain the folder's path.
    for (size_t at; (at = t.find(dir.file(out))) != std::string::npos;)
      t.replace(at, dir.file(out).size(), "OUT");
    return t;
  };
  EXPECT_EQ(text("a"), text("b"));
  EXPECT_EQ(text("a"), text("c"));
  // The steps are compared as they are, with no folder name to replace.
  EXPECT_EQ(readFile(dir.file("a/findings/01-dead-end/steps.json")),
            readFile(dir.file("c/findings/01-dead-end/steps.json")));
  // Another seed explores otherwise.
  explore("dead_end.json", dir, "d",
          {"--frames", "8000", "--seed", "12", "--tries", "12", "-j", "2"});
  // This run also uses two workers, but the comparisons above show that their number does not
  // change a report, so the difference comes from the seed. Its exit status is left open, since
  // another seed need not find the same.
  EXPECT_NE(text("a"), text("d"));
}

TEST(ExploreCommand, RefusesBadOptionsWithOneLine) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // Each row is added to otherwise valid arguments, so its own option is what gets refused. The
  // messages are searched for within the error text and quote the value as it was typed.
  const Case cases[] = {
      {{"--frames", "10", "--budget", "2"}, "--budget and --frames: give one budget"},
      {{"--frames", "0"}, "--frames: expected a whole number of frames above 0, got 0"},
      {{"--budget", "-1"}, "--budget: expected a number of seconds above 0, got -1"},
      {{"-j", "0"}, "-j: expected a whole number from 1 to 256, got 0"},
      {{"--hang", "nan"}, "--hang: expected a number of seconds above 0, got nan"},
      {{"--ending", "/Game#Fsm:Game"}, "--ending: expected OBJECT#Fsm:MACHINE:STATE"},
  };
  TempDir dir;
  for (const Case& c : cases) {
    std::vector<std::string> args{"explore", kFixtures + "dead_end.json", "--out", dir.file("o")};
    args.insert(args.end(), c.args.begin(), c.args.end());
    auto r = adventure(args);
    // Status 2 keeps a refused command apart from status 1, which reports findings.
    EXPECT_EQ(r.code, 2) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
  // The options are valid this time, so the refusal comes from opening the scene.
  auto missing =
      adventure({"explore", dir.file("none.json"), "--frames", "10", "--out", dir.file("o")});
  EXPECT_EQ(missing.code, 2);
  EXPECT_NE(missing.err.find("none.json: cannot open"), std::string::npos) << missing.err;
}

}  // namespace
}  // namespace adv::testing
