// Steps that wait for a condition instead of a frame.
#include <gtest/gtest.h>

#include <string>

#include "tests/apps/adventure_outcome.h"
#include "tests/temp_dir.h"

namespace adv::testing {
namespace {

// A door that opens after half a second (frame 30 at 60 frames a second), and a lamp off.
const char* kDoor = R"({"objects": [
  {"name": "Door", "components": [
    {"type": "Fsm", "name": "State", "start": "Closed", "variables": {"knocks": {"int": 0}},
     "states": {
       "Closed": {"actions": [{"type": "Wait", "time": 0.5, "finishEvent": "open"}],
                  "transitions": {"open": "Open"}},
       "Open": {"actions": [{"type": "SetInt", "variable": {"var": "knocks"}, "value": 3},
                            {"type": "Log", "text": "The door creaks open."}]}}}]},
  {"name": "Lamp", "active": false}]})";

// What a test can look at after a run: the exit code with both output streams, and the text of the
// dump file.
struct Run {
  Outcome outcome;
  std::string dump;
};

// Writes the door scene and the steps to a fresh folder, runs the program on them and reads the
// dump back while that folder is still in scope. Extra arguments go last, after the input and dump
// options.
Run runSteps(const std::string& steps, std::vector<std::string> extra = {}) {
  TempDir dir;
  std::vector<std::string> args = {"run",      dir.write("door.json", kDoor), "--input",
                                   dir.write("steps.json", steps), "--dump",
                                   dir.file("dump.json")};
  args.insert(args.end(), extra.begin(), extra.end());
  Outcome o = adventure(args);
  return {o, readFile(dir.file("dump.json"))};
}

// After a condition holds, "frame" in the next steps counts from the frame it held in: "frame": 0
// acts at once in frame 31, and "frame": 2 after the lamp is seen on in frame 32 acts in 32 + 2 =
// 34. Conditions that already hold, like the log line and the variable, use up no frame.
TEST(UntilSteps, EachConditionWaitsAndTheFramesAfterItCountFromWhereItHeld) {
  // The door is seen open at the start of frame 31; the line it logged in frame 30 counts,
  // as it came after the last step that acted (none: the load).
  auto run = runSteps(R"([
    {"until": {"state": "/Door#Fsm", "is": "Open"}, "within": 600},
    {"until": {"log": "creaks"}, "within": 1},
    {"frame": 0, "active": {"target": "/Lamp", "value": true}},
    {"until": {"active": "/Lamp"}, "within": 2},
    {"until": {"variable": "knocks", "of": "/Door", "is": 3}, "within": 1},
    {"frame": 2, "active": {"target": "/Lamp", "value": false}}
  ])");
  ASSERT_EQ(run.outcome.code, 0) << run.outcome.err;
  // Steps that are met leave no line of their own in the log.
  EXPECT_EQ(run.outcome.out, "The door creaks open.\n");
  // Open seen at 31, the lamp switched on there and seen on at 32, the last step at 34.
  EXPECT_NE(run.dump.find("\"frame\": 34,"), std::string::npos) << run.dump;
}

// Each case gives a wait that cannot be met, and the message must name the step, the frames waited
// and what was found instead.
TEST(UntilSteps, AConditionNotMetInTimeFailsTheRunNamingIt) {
  struct Case {
    std::string steps;
    std::vector<std::string> extra;
    std::string message;
  };
  // Steps are numbered from 0. In the second case the key acts in frame 40, so the wait starts at
  // 41 and the line from frame 30 is too old. In the fourth, 60 frames reach past the door's
  // opening, so the variable is found at 3 and not 0. In the last, --frames 5 runs frames 0 to 4
  // and ends the run long before the 100 frames are up.
  const Case cases[] = {
      {R"([{"until": {"state": "/Door#Fsm", "is": "Open"}, "within": 10}])", {},
       "step 0: waited 10 frames (from frame 0) for /Door#Fsm in state \"Open\"; it is in "
       "\"Closed\""},
      // A line logged before the step that acted last does not count.
      {R"([{"frame": 40, "key": "a"}, {"until": {"log": "creaks"}, "within": 5}])", {},
       "step 1: waited 5 frames (from frame 41) for a log line holding \"creaks\"; no such line "
       "was logged"},
      {R"([{"until": {"active": "/Lamp"}, "within": 3}])", {},
       "step 0: waited 3 frames (from frame 0) for /Lamp active; it is inactive"},
      {R"([{"until": {"variable": "knocks", "of": "/Door#Fsm:State", "is": 4}, "within": 60}])",
       {}, "for /Door#Fsm:State variable \"knocks\" = 4; it is 3"},
      {R"([{"until": {"state": "/Door", "is": "Open"}, "within": 100}])", {"--frames", "5"},
       "the run ended at frame 4, and it is in \"Closed\""},
  };
  for (const Case& c : cases) {
    auto run = runSteps(c.steps, c.extra);
    // Exit code 1 means the run started and a wait failed; a step refused beforehand gives 2.
    EXPECT_EQ(run.outcome.code, 1) << c.steps;
    EXPECT_NE(run.outcome.err.find(c.message), std::string::npos) << run.outcome.err;
    EXPECT_NE(run.outcome.out.find("Input step"), std::string::npos) << "logged too";
    EXPECT_FALSE(run.dump.empty()) << "the dump shows where it stopped";
  }
}

// The first list holds conditions only, each wrapped in a valid step with a limit of 10 frames, so
// the condition is the one thing wrong. The second holds whole steps, because there the keys
// around the condition are at fault.
TEST(UntilSteps, BadConditionsAreRefusedBeforeTheRun) {
  // The expected texts are pieces of the message, which is why some stop in the middle of a
  // bracket. Names are checked against the loaded scene: "Opne" is compared with the machine's
  // states and "knock" with its variables to offer the near match.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"state": "/Door#Fsm", "is": "Opne"})", "has no state \"Opne\" (did you mean Open?"},
      {R"({"variable": "knock", "of": "/Door", "is": 3})", "did you mean knocks?"},
      {R"({"variable": "knocks", "of": "/Door", "is": "many"})", "\"is\": expected int"},
      {R"({"active": "/Lamp", "is": 1})", "\"is\" must be true or false"},
      {R"({"state": "/Lamp", "is": "Open"})", "/Lamp has no component with a state machine"},
      {R"({"global": "none", "is": 1})", "the scene has no global variable \"none\""},
      {R"({"log": ""})", "\"log\" must be a non-empty string"},
      {R"({"sky": "blue"})", "expects one of \"state\", \"log\""},
  };
  for (auto& [condition, message] : cases) {
    auto run = runSteps("[{\"until\": " + condition + ", \"within\": 10}]");
    EXPECT_EQ(run.outcome.code, 2) << condition;
    EXPECT_NE(run.outcome.err.find(message), std::string::npos) << run.outcome.err;
  }
  // A limit of 0 is refused, while the tests above use 1. "frame" and "until" cannot share a step.
  // The list is a temporary that the loop keeps alive until it ends.
  for (auto& [step, message] : std::vector<std::pair<std::string, std::string>>{
           {R"({"until": {"log": "x"}})", "\"within\" is missing"},
           {R"({"until": {"log": "x"}, "within": 0})", "\"within\" must be a whole number"},
           {R"({"until": {"log": "x"}, "within": 5, "frame": 1})",
            "until: unknown key \"frame\" (keys: until, within)"}}) {
    auto run = runSteps("[" + step + "]");
    EXPECT_EQ(run.outcome.code, 2) << step;
    EXPECT_NE(run.outcome.err.find(message), std::string::npos) << run.outcome.err;
  }
}

}  // namespace
}  // namespace adv::testing
