/*
 * These tests run the adventure command with publisher answers and timed input steps, some from
 * the demo and some written to a temporary folder. The arguments go to adventure(), and the exit
 * code, standard output and error text it hands back are compared with what the run should leave.
 * Where the final state matters, a dump is requested and read from the same folder. Much of the
 * checking is by position in the output, because the order of the log shows the order of events.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "apps/adventure.h"
#include "tests/apps/adventure_outcome.h"
#include "tests/temp_dir.h"

namespace adv::testing {
namespace {

// Ends in a slash, so a file name can be appended directly.
const std::string kDemo = std::string(ADVENTURE_SOURCE_DIR) + "/content/demo/";

TEST(PublisherRun, DemoSignsInThenShowsTheTitleScreen) {
  TempDir dir;
  auto demo = adventure({"run", kDemo + "opening.json", "--input", kDemo + "opening.steps.json",
                         "--publisher", kDemo + "opening.answers.json", "--device-locale",
                         "en-US", "--dump", dir.file("dump.json")});
  ASSERT_EQ(demo.code, 0) << demo.err;
  const std::string language = "init language key\nsystemLanguage:English\nsys language English\n";
  // rfind with position 0 is a prefix test: the language lines must be the very first output.
  ASSERT_EQ(demo.out.rfind(language, 0), 0u);
  const std::string handOver = "The opening leads to the title screen.\nThe title screen.\n";
  size_t at = demo.out.find(handOver);
  ASSERT_NE(at, std::string::npos) << demo.out;
  // The text between the language lines and the hand-over. Looking for the sign-in lines here
  // alone proves that they come before the title screen; their order among themselves is not
  // checked.
  const std::string opening = demo.out.substr(language.size(), at - language.size());
  for (const char* line : {"done? False\nThe account service is starting.\ninit SDK restart\n",
                           "login ! Guest\n", "done? True\ninit success\n",
                           "Find language English\n", "Set language EN\n"})
    EXPECT_NE(opening.find(line), std::string::npos) << line;
  // The search starts at the hand-over, so the new game has to begin after the title screen.
  EXPECT_NE(demo.out.find("A new game begins.\nThe player is in the study.\n", at),
            std::string::npos)
      << demo.out;
  std::string dump = readFile(dir.file("dump.json"));
  EXPECT_NE(dump.find("\"scene\": \"study\""), std::string::npos);
  EXPECT_NE(dump.find("\"path\": \"/Room/Door\""), std::string::npos);
}

// The player's credentials go through every kind of answer the services can give; neither
// the log nor the dump may show them.
TEST(PublisherRun, CredentialsAppearInNoLogAndNoDump) {
  TempDir dir;
  // Both values contain CANARY, so one search for that word finds either of them, whatever field
  // or message it leaks through.
  const std::string token = R"({"kid": "CANARY-KID", "macKey": "CANARY-MAC", "tokenType": "mac"})";
  const std::string user = R"({"loginType": "Pindle", "token": )" + token + "}";
  // The token is placed in successes, in failures, beside an error, in plain text and in JSON that
  // breaks off halfway, since each form may take another path to the log.
  dir.write("answers.json", R"x({
    "initSDK": [{"code": 0, "content": {"success": false, "message": "m", "token": )x" + token + R"x(}},
                {"code": -1, "content": {"token": )x" + token + R"x(}},
                {"code": 0, "content": "macKey=CANARY-MAC kid=CANARY-KID"}],
    "loginByType": [{"code": 0, "content": {"user": )x" + user + R"x(}},
                    {"code": -1, "message": "refused", "content": {"user": )x" + user + R"x(}},
                    {"code": 0, "content": "{\"user\": {\"token\": {\"macKey\": \"CANARY-MAC\""},
                    {"code": 0, "content": {"user": )x" + user + R"x(, "error": {"code": 3, "error_msg": "both"}}},
                    {"code": 0, "content": {"error": {"code": 4, "error_msg": "e"}, "token": )x" + token + R"x(}}]})x");
  dir.write("scene.json", R"({"objects": [
    {"name": "Start", "components": [{"type": "Orbinit"},
      {"type": "OrbLogin", "label": "/Label#Text", "hint": "/Label"}]},
    {"name": "Label", "components": [{"type": "Text"}]}]})");
  std::string steps = "[";
  // Frames 2 to 6 make five login calls, one for each loginByType answer above. The comma goes
  // before each step but the first.
  for (int f = 2; f < 7; ++f)
    steps += std::string(f > 2 ? "," : "") + R"({"frame": )" + std::to_string(f) +
             R"(, "call": {"target": "/Start#OrbLogin", "method": "loginPindle", "args": []}})";
  dir.write("steps.json", steps + "]");
  auto r = adventure({"run", dir.file("scene.json"), "--input", dir.file("steps.json"),
                      "--publisher", dir.file("answers.json"), "--frames", "10", "--dump",
                      dir.file("dump.json")});
  ASSERT_EQ(r.code, 0) << r.err;
  std::string all = r.out + r.err + readFile(dir.file("dump.json"));
  // On failure the whole text is printed, to show where the value came out.
  EXPECT_EQ(all.find("CANARY"), std::string::npos) << all;
  // The answers did arrive: each form reached its callback.
  for (const char* line : {"login ! Pindle", "Login Error!! refused -1",
                           "Login Error!! Login result unreadable -1", "Login Error!! both 3",
                           "Login Error!! e 4", "done? True"})
    EXPECT_NE(r.out.find(line), std::string::npos) << line;
}

// The value -2 lies outside 1 to 1000000. Empty standard output shows that the refusal comes
// before the scene logs anything.
TEST(PublisherRun, MalformedAnswersRefuseTheRunWithOneMessage) {
  TempDir dir;
  dir.write("answers.json", R"({"initSDK": [{"code": 0, "frames": -2}]})");
  auto r = adventure({"run", kDemo + "opening.json", "--publisher", dir.file("answers.json")});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "adventure: --publisher: " + dir.file("answers.json") +
                       ": initSDK[0].frames: expected a whole number of frames from 1 to 1000000\n");
}

// /Next exists only after the load in frame 1, and /Go is gone by frame 3. Checking targets at the
// start would therefore reject the second step and accept the third. The steps are counted from 0,
// so the third is reported as step 2, and the run still exits with 0.
TEST(PublisherRun, StepsForAnotherSceneAreCheckedAtTheirFrame) {
  TempDir dir;
  dir.write("next.json", R"({"objects": [{"name": "Next", "components": [{"type": "TimedLog"}]}]})");
  dir.write("start.json", R"({"objects": [{"name": "Go", "components": [{"type": "SceneLoader"}]}]})");
  dir.write("steps.json", R"([
    {"frame": 1, "call": {"target": "/Go#SceneLoader", "method": "loadScene", "args": ["next"]}},
    {"frame": 2, "call": {"target": "/Next#TimedLog", "method": "say", "args": ["in next"]}},
    {"frame": 3, "call": {"target": "/Go#SceneLoader", "method": "loadScene", "args": ["next"]}}])");
  auto r = adventure({"run", dir.file("start.json"), "--input", dir.file("steps.json")});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "in next\nInput step 2 (frame 3): call: reference \"/Go#SceneLoader\": no object /Go\n");
}

}  // namespace
}  // namespace adv::testing
