// Strict runs fail on the engine's warnings and errors, which the log marks with their level
// word; the game's own lines, at any level, stay as written and do not count.
#include <gtest/gtest.h>

#include <string>

#include "apps/scene_test_run.h"
#include "tests/apps/adventure_outcome.h"
#include "tests/temp_dir.h"

namespace adv::testing {
namespace {

// Runs small scenes whose single state holds the given actions, and compares how a run ends with
// and without strictness. The actions are pasted as JSON text between the brackets of the state's
// list, so several must already be joined by commas. One test passes --strict on the command line,
// the other sets "strict" in a case file and goes through runSceneTest.
std::string sceneLogging(const std::string& actions) {
  return R"({"objects": [{"name": "Loader", "components": [{"type": "SceneLoader"}]},
    {"name": "Door", "components": [{"type": "Fsm", "start": "A", "states": {"A": {"actions": [)" +
         actions + "]}}}]}]}";
}

TEST(StrictRun, FailsOnEngineWarningsAndErrorsOnly) {
  struct Case {
    const char* what;
    std::string actions;
    int strictCode;
    std::string log;
    std::string err;
  };
  // In the last case the SetBool without a variable must add no warning of its own, since the
  // count expected is exactly one. The newline after "warning" keeps a plural from matching.
  const Case cases[] = {
      {"the game's own lines at every level", R"({"type": "Log", "text": "plain"},
        {"type": "Log", "text": "careful", "level": "Warning"},
        {"type": "Log", "text": "broken", "level": "Error"})",
       0, "plain\ncareful\nbroken\n", ""},
      {"a scene load that fails", R"({"type": "LoadScene", "scene": "nowhere"})", 1,
       "error: Cannot load scene ",
       "adventure: --strict: the engine logged 1 error and 0 warnings\n"},
      {"an action's warning", R"({"type": "SetBool", "variable": null, "value": true},
        {"type": "GetEventProperties", "keys": ["a"], "values": [null]})",
       1, "warning: [/Door#Fsm:FSM] A / GetEventProperties: ", "0 errors and 1 warning\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    std::string scene = dir.write("scene.json", sceneLogging(c.actions));
    // The loose run is the baseline: it must exit with 0 even when the scene load fails, and its
    // output is what the strict run has to reproduce.
    auto loose = adventure({"run", scene});
    EXPECT_EQ(loose.code, 0) << loose.err;
    auto strict = adventure({"run", scene, "--strict"});
    EXPECT_EQ(strict.code, c.strictCode) << strict.err;
    EXPECT_EQ(strict.out, loose.out) << "--strict changes no line of the log";
    EXPECT_EQ(strict.out.substr(0, c.log.size()), c.log) << strict.out;
    // Searching for an empty string succeeds in any text, so a case that expects silence needs an
    // exact comparison.
    if (c.err.empty())
      EXPECT_EQ(strict.err, "");
    else
      EXPECT_NE(strict.err.find(c.err), std::string::npos) << strict.err;
  }
}

TEST(StrictRun, ACaseThatAsksForItFailsOnAnEngineWarning) {
  TempDir dir;
  dir.write("scene.json", sceneLogging(R"({"type": "LoadScene", "scene": "nowhere"})"));
  SceneTestSettings settings;
  settings.program = ADVENTURE_BINARY;
  settings.resultsFolder = dir.file("results");
  // With an empty "expect" there is nothing to check after the run, so only the run itself can
  // decide the result.
  auto loose = runSceneTest(dir.write("loose.test.json", R"({"scene": "scene.json", "expect": {}})"),
                            settings);
  EXPECT_TRUE(loose.passed) << loose.failure;
  auto strict = runSceneTest(
      dir.write("strict.test.json", R"({"scene": "scene.json", "strict": true, "expect": {}})"),
      settings);
  EXPECT_FALSE(strict.passed);
  EXPECT_EQ(strict.failure,
            "the run failed with exit status 1: adventure: --strict: the engine logged 1 error "
            "and 0 warnings");
  // The number 1 is not taken as true: a value of the wrong type is reported by key.
  auto bad = runSceneTest(
      dir.write("bad.test.json", R"({"scene": "scene.json", "strict": 1, "expect": {}})"), settings);
  EXPECT_NE(bad.failure.find("\"strict\": expected true or false"), std::string::npos)
      << bad.failure;
}

}  // namespace
}  // namespace adv::testing
