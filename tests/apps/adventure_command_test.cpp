/*
 * Runs the adventure command and its scene runner, and checks exit codes, printed text and the
 * files they write. Tests of the command line pass arguments to adventure() and get an Outcome
 * with the code, output and error text. The ScriptedRun tests skip argument parsing and call
 * runScene with a small type registry, feeding it a probe scene and a list of input steps. Two
 * rules run through the tests: a bad request is refused with code 2 before the scene prints
 * anything, while a step that fails during the run is logged and the run still ends with code 0.
 */
#include "apps/adventure.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "apps/run_command.h"
#include "platform/debug/timed_log.h"
#include "tests/platform/scene_files/content_probe.h"
#include "tests/apps/adventure_outcome.h"
#include "tests/temp_dir.h"

namespace adv::testing {
namespace {

namespace fs = std::filesystem;

// The two paths below are built from this one during static initialisation, which goes from top to
// bottom within a file, so it has to stay above them.
const std::string kSourceDir = ADVENTURE_SOURCE_DIR;
const std::string kRoom = kSourceDir + "/content/demo/room.json";
const std::string kRoomSteps = kSourceDir + "/content/demo/room.steps.json";

// Runs the demo twice with the same input, seed and locale, once printing to output and once to a
// log file. Both the text and the state dumps must agree to the byte. The locale is given outright
// because the transcript names the language picked from it.
TEST(AdventureRun, DemoRunIsDeterministicAndLogsWhereAsked) {
  TempDir dir;
  auto first = adventure({"run", kRoom, "--input", kRoomSteps, "--seed", "5", "--dump",
                          dir.file("a.json"), "--device-locale", "en-US"});
  auto second = adventure({"run", kRoom, "--input", kRoomSteps, "--seed", "5", "--dump",
                           dir.file("b.json"), "--log", dir.file("b.log"), "--device-locale",
                           "en-US"});
  ASSERT_EQ(first.code, 0) << first.err;
  ASSERT_EQ(second.code, 0) << second.err;
  EXPECT_EQ(first.err, "");
  // With --log the text goes to the file instead of to the output, not to both.
  EXPECT_EQ(second.out, "");
  // The complete transcript, so any change to the demo's texts, steps or timing shows up here. One
  // line ends in a carriage return and a newline, which must be kept as it is.
  EXPECT_EQ(first.out,
            "init language key\n"
            "systemLanguage:English\n"
            "sys language English\n"
            "The room is ready.\n"
            "Find the key to the door.\n"
            "Knock, knock.\n"
            "The door creaks open.\n"
            "The player looks around (1.5 s).\n"
            "on click -1 on Chest\n"
            "The chest rattles.\n"
            "chest lid shut\n"
            "on click -1 on Chest\n"
            "The chest rattles.\n"
            "chest lid open\n"
            "on double click -1 on Chest\n"
            "The chest opens.\n"
            "One second of game time later: two real seconds at half speed.\n"
            "The player reaches the door.\n"
            "The door begins to glow.\n"
            "Locked.\r\n"
            "The key is in the <color=#FFCC00>c</color><color=#FFCC00>h</color>"
            "<color=#FFCC00>e</color><color=#FFCC00>s</color><color=#FFCC00>t</color>.\n"
            "The dialogue is done.\n"
            "The end.\n");
  // Ties the two runs together: the log file of the second must hold exactly what the first
  // printed.
  EXPECT_EQ(readFile(dir.file("b.log")), first.out);
  std::string dump = readFile(dir.file("a.json"));
  EXPECT_EQ(readFile(dir.file("b.json")), dump);
  // Guards against two dumps that are equal but empty or cut short: the dump must have reached
  // frame 500 and must contain the door.
  EXPECT_NE(dump.find("\"frame\": 500,"), std::string::npos);
  EXPECT_NE(dump.find("\"path\": \"/Room/Door\""), std::string::npos);
}

// Draws frame 130 and the last frame in two separate runs and compares the image files byte by
// byte. Comparing runs with each other avoids stored reference images, so a deliberate change of
// the picture does not break the test.
TEST(AdventureRun, ScreenshotsOfTwoRunsAreByteIdenticalAndOnlyRequestedFramesAreDrawn) {
  TempDir dir;
  std::vector<std::string> args = {"run", kRoom, "--input", kRoomSteps, "--screenshot",
                                   "130:" + dir.file("a130.png"), "--screenshot",
                                   "last:" + dir.file("a-last.png")};
  auto first = adventure(args);
  ASSERT_EQ(first.code, 0) << first.err;
  // Positions 5 and 7 are the values after the two --screenshot options. Inserting an argument
  // earlier in the list shifts them, and both runs would then no longer differ in their file names
  // alone.
  args[5] = "130:" + dir.file("b130.png");
  args[7] = "last:" + dir.file("b-last.png");
  auto second = adventure(args);
  ASSERT_EQ(second.code, 0) << second.err;
  std::string last = readFile(dir.file("a-last.png"));
  // Must stop the test on failure, since substr below throws when its start lies past the end of
  // the string.
  ASSERT_GT(last.size(), 1000u);
  // A PNG file starts with one non-text byte followed by the letters PNG, hence the offset of 1.
  EXPECT_EQ(last.substr(1, 3), "PNG");
  EXPECT_EQ(readFile(dir.file("b-last.png")), last);
  EXPECT_EQ(readFile(dir.file("b130.png")), readFile(dir.file("a130.png")));
  EXPECT_NE(readFile(dir.file("a130.png")), last);  // the dialogue is not up yet at frame 130
  // A run without screenshots must print the same text, so drawing may not affect what happens in
  // the scene.
  EXPECT_EQ(first.out, adventure({"run", kRoom, "--input", kRoomSteps}).out);
}

// Runs a scene of probes through the command's runner with the probe type registered.
class ScriptedRun : public ::testing::Test {
 protected:
  // Runs before each test body. Beyond what registerProbe adds, TimedLog is the only component
  // registered, so a scene or step that needs another type has to have it registered here first.
  void SetUp() override {
    registerProbe(types);
    types.add<TimedLog>();
  }
  // Writes the scene and the steps to files and runs them in this process. The extra arguments are
  // read as name and value pairs, and only --frames and --dump are understood; other names are
  // skipped without an error. The dump name is taken relative to the temporary folder, so a test
  // reads it back through dir.file().
  Outcome run(const std::string& scene, const std::string& steps,
              std::vector<std::string> extra = {}) {
    // Whatever is not set below keeps its default, including the frame count, which then follows
    // from the last step.
    RunOptions options;
    options.scene = dir.write("scene.json", scene);
    options.input = dir.write("steps.json", steps);
    // Written as i + 1 < size and not i < size - 1, because the size is unsigned and subtracting
    // from an empty list would wrap round. A name without a value at the end is ignored.
    for (size_t i = 0; i + 1 < extra.size(); i += 2)
      if (extra[i] == "--frames")
        options.frames = std::stoll(extra[i + 1]);
      else if (extra[i] == "--dump")
        options.dump = dir.file(extra[i + 1]);
    // Kept apart because errors of a refused run land in err, while errors of single steps appear
    // in out among the scene's own lines.
    std::ostringstream out, err;
    int code = runScene(options, types, out, err);
    return {code, out.str(), err.str()};
  }
  // GoogleTest makes a new fixture object for each test, so neither files nor registered types
  // carry over. Two run() calls within one test do share the folder and reuse the same scene and
  // steps file names.
  TempDir dir;
  TypeRegistry types;
};

// Room logs "started" after 0.05 s. Frame 0 adds no time and later frames add 1/60 s, so that is
// frame 3, and runs that end earlier print no such line. Door's TimedLog has no text of its own
// and is there to be called or destroyed by steps.
constexpr const char* kProbeScene = R"({"objects": [
  {"name": "Room", "components": [{"type": "Probe", "watchInput": true},
                                  {"type": "TimedLog", "text": "started", "delay": 0.05}]},
  {"name": "Door", "components": [{"type": "TimedLog"}]}]})";

// The steps are deliberately out of frame order in the file. The click of frame 2 gives down 2 and
// up 3, the press of frame 3 gives down 3, and the plain mouse move of frame 4 prints nothing.
TEST_F(ScriptedRun, ClickPressesInItsFrameAndReleasesInTheNext) {
  auto r = run(kProbeScene, R"([
    {"frame": 5, "mouseUp": "left"},
    {"frame": 2, "click": [10, 20]},
    {"frame": 3, "mouseDown": 0},
    {"frame": 4, "mouse": [1, 1]}])",
               {"--frames", "6"});
  ASSERT_EQ(r.code, 0) << r.err;
  // Frame 3 releases the click before its own press, so the button is held again until
  // the release of frame 5.
  EXPECT_EQ(r.out, "down 2\ndown 3\nup 3\nstarted\nup 5\n");
}

// The step for frame 0 is second in the file but prints first, while b and c share frame 1 and
// keep their file order. The targets also show both forms: /Door#TimedLog names the component, and
// /Door alone leaves it to be found by its operation.
TEST_F(ScriptedRun, StepsRunBeforeTheFrameUpdatesInFrameThenFileOrder) {
  auto r = run(kProbeScene, R"([
    {"frame": 1, "call": {"target": "/Door#TimedLog", "method": "say", "args": ["b"]}},
    {"frame": 0, "call": {"target": "/Door", "method": "say", "args": ["a"]}},
    {"frame": 1, "call": {"target": "/Door", "method": "say", "args": ["c"]}}])");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "a\nb\nc\n");  // the default run ends with the last step's frame
}

// Checks that a time scale set by a step already counts for the frame of that step, with a scale
// of 0 and one of 2.
TEST_F(ScriptedRun, TimeScaleAppliesToItsWholeFrame) {
  // Stopped time from frame 0 on: the 0.05 s delay never ends.
  auto stopped = run(kProbeScene, R"([{"frame": 0, "timeScale": 0}])", {"--frames", "30"});
  ASSERT_EQ(stopped.code, 0) << stopped.err;
  EXPECT_EQ(stopped.out, "");
  // Frame 0 adds nothing and frames 1 and 2 add 2/60 s each, which makes 4/60 = 0.0666667. If the
  // scale took effect one frame late, the sum would be 1/60 + 2/60 = 0.05.
  auto dumped =
      run(kProbeScene, R"([{"frame": 1, "timeScale": 2}])", {"--frames", "3", "--dump", "d.json"});
  ASSERT_EQ(dumped.code, 0) << dumped.err;
  // Frames 1 and 2 advance twice 1/60 s each.
  EXPECT_NE(readFile(dir.file("d.json")).find("\"time\": 0.06666667,"), std::string::npos);
}

// Makes changes of several kinds and reads them back from the dump written at the end. Room is
// inactive from frame 0, yet it must still be dumped with its count, whereas the destroyed Door
// must be gone altogether.
TEST_F(ScriptedRun, SetActiveAndDestroyChangeTheDumpedState) {
  auto r = run(kProbeScene, R"([
    {"frame": 0, "set": {"target": "/Room#Probe", "field": "count", "value": 12}},
    {"frame": 0, "active": {"target": "/Room", "value": false}},
    {"frame": 1, "destroy": "/Door"},
    {"frame": 1, "call": {"target": "/Room#Probe", "method": "add", "args": [1, 2]}}])",
               {"--dump", "d.json"});
  ASSERT_EQ(r.code, 0) << r.err;
  std::string dump = readFile(dir.file("d.json"));
  // The comma belongs to the match: without it a count of 120 would pass as well.
  EXPECT_NE(dump.find("\"count\": 12,"), std::string::npos);
  EXPECT_NE(dump.find("\"activeInHierarchy\": false,"), std::string::npos);
  // Looks for the path anywhere in the dump, so a leftover reference to the destroyed object would
  // fail too.
  EXPECT_EQ(dump.find("/Door"), std::string::npos);
}

// A call or set takes a value in its type's own form or in the typed form of state-machine
// constants; a typed value of another kind is refused.
TEST_F(ScriptedRun, CallAndSetTakePlainAndTypedValues) {
  // The typed form wraps the value in an object named after its kind, as in {"vector3": [1, 2,
  // 3]}, and the plain form is the bare value, as in the four numbers for turn. The dump is not
  // searched for turn; that its form is accepted shows in the exit code, since a value of the
  // wrong kind is refused with code 2.
  auto r = run(kProbeScene, R"([
    {"frame": 0, "call": {"target": "/Room#Probe", "method": "place",
                          "args": [{"vector3": [1, 2, 3]}, {"int": 4}]}},
    {"frame": 0, "set": {"target": "/Room#Probe", "field": "point", "value": {"vector2": [5, 6]}}},
    {"frame": 0, "set": {"target": "/Room#Probe", "field": "turn", "value": [0, 0, 0, 1]}}])",
               {"--dump", "d.json"});
  ASSERT_EQ(r.code, 0) << r.err;
  std::string dump = readFile(dir.file("d.json"));
  // The arguments of place() end up in the fields offset and distance, so these two lines show
  // that both were converted and passed in order.
  EXPECT_NE(dump.find("\"offset\": [1, 2, 3],"), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"distance\": 4,"), std::string::npos);
  EXPECT_NE(dump.find("\"point\": [5, 6],"), std::string::npos);

  // A vector2 is not widened to the vector3 that place() takes. The error gives the argument's
  // position counted from 0 and its parameter name.
  auto bad = run(kProbeScene, R"([{"frame": 0, "call": {"target": "/Room#Probe",
    "method": "place", "args": [{"vector2": [1, 2]}, 0]}}])");
  EXPECT_EQ(bad.code, 2);
  EXPECT_NE(bad.err.find("argument 0 (at): cannot convert vector2"), std::string::npos) << bad.err;
}

// Targets are looked up before the run starts, and at that point /Door still exists, so the steps
// are accepted. By frame 1 it has been destroyed, which costs that one step and leaves the code at
// 0. A target that never existed is refused up front instead, as the table of bad runs below
// shows.
TEST_F(ScriptedRun, AStepWhoseTargetIsGoneLogsAnErrorAndTheRunGoesOn) {
  auto r = run(kProbeScene, R"([
    {"frame": 0, "destroy": "/Door"},
    {"frame": 1, "call": {"target": "/Door#TimedLog", "method": "say", "args": ["lost"]}},
    {"frame": 2, "set": {"target": "/Room#Probe", "field": "count", "value": 1}},
    {"frame": 4, "call": {"target": "/Room#TimedLog", "method": "say", "args": ["still here"]}}])");
  ASSERT_EQ(r.code, 0) << r.err;
  // Steps are numbered from 0 in file order, so the second one is step 1. "started" comes in frame
  // 3, ahead of the step of frame 4.
  EXPECT_EQ(r.out,
            "error: Input step 1 (frame 1): /Door#TimedLog no longer exists\nstarted\nstill here\n");
}

TEST_F(ScriptedRun, AGoneTargetNamedWithALoneSurrogateIsShownEscaped) {
  auto r = run(R"({"objects": [{"name": "\udc00", "components": [{"type": "TimedLog"}]}]})", R"([
    {"frame": 0, "destroy": "/\udc00"},
    {"frame": 1, "call": {"target": "/\udc00#TimedLog", "method": "say", "args": ["lost"]}}])");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "error: Input step 1 (frame 1): /\\udc00#TimedLog no longer exists\n");
}

// Setting the probe's fragile field throws while the frame is running. The error must be caught
// per step: the second step of the same frame still prints "after", and the scene goes on to print
// "started". Four frames are the fewest that show this, as they end with frame 3.
TEST_F(ScriptedRun, AStepThatThrowsCostsNeitherItsFrameNorTheRun) {
  auto r = run(kProbeScene, R"([
    {"frame": 0, "set": {"target": "/Room#Probe", "field": "fragile", "value": 1}},
    {"frame": 0, "call": {"target": "/Door#TimedLog", "method": "say", "args": ["after"]}}])",
               {"--frames", "4"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out,
            "error: Input step 0 (frame 0): Probe.fragile failed: fragile setter broke\nafter\nstarted\n");
}

// The empty key name makes the steps invalid. The steps therefore have to be checked before an
// output file is opened for writing, or the earlier dump would be lost to a run that never began.
TEST_F(ScriptedRun, ARefusedRunLeavesEarlierOutputFilesAlone) {
  dir.write("d.json", "earlier");
  auto r = run(kProbeScene, R"([{"frame": 0, "key": ""}])", {"--dump", "d.json"});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(readFile(dir.file("d.json")), "earlier");
}

// One refused command line: what is passed in and the single message that must come back. The @
// names are replaced by real paths just before use, since the temporary folder is not known when
// the rows are written.
struct BadRun {
  const char* what;
  std::vector<std::string> args;  // "@room", "@steps" stand for the scene and steps files
  // Written to the steps file for every row, even where the arguments do not use that file, in
  // which case it is empty.
  std::string steps;
  // Leaves out the leading "adventure: " and the final newline, which the loop adds for all rows.
  std::string message;  // "@steps" stands for the steps file's path
};

// Goes through the ways a run can be refused, from the syntax of the steps file through its
// contents to the options. For a new message it is enough to add a row.
TEST(AdventureRun, BadStepsAndOptionsExitWithOneMessage) {
  TempDir dir;
  const std::vector<std::string> withSteps = {"run", "@room", "--input", "@steps"};
  // Messages about steps begin with the path of the steps file. The syntax row spells its prefix
  // out because line and column follow the path directly: 2:13 is the second comma on the second
  // line.
  auto s = [&](std::string message) { return "@steps: " + message; };
  // Frames count from 0, which explains the limits: a run of 10000000 frames ends with frame
  // 9999999, so a step at 10000000 is refused although --frames 10000000 is allowed. In the same
  // way --frames 5 ends with frame 4, and a screenshot of frame 5 comes too late. The largest seed
  // is the highest value of an unsigned 64-bit integer.
  const BadRun cases[] = {
      {"not an array", withSteps, R"({"frame": 0})",
       s("a steps file holds an array of steps, got object")},
      {"syntax", withSteps, "[\n{\"frame\": 0,,}]",
       "@steps:2:13: syntax error while parsing object key - unexpected ','; expected string "
       "literal"},
      {"missing frame", withSteps, R"([{"key": "a"}])", s(R"(step 0: "frame" is missing)")},
      {"negative frame", withSteps, R"([{"frame": 0, "key": "a"}, {"frame": -1, "key": "a"}])",
       s(R"(step 1: "frame" must be a non-negative integer, got -1)")},
      {"fractional frame", withSteps, R"([{"frame": 1.5, "key": "a"}])",
       s(R"(step 0: "frame" must be a non-negative integer, got 1.5)")},
      {"frame too far", withSteps, R"([{"frame": 10000000, "key": "a"}])",
       s("step 0: frame 10000000 is beyond the longest run (10000000 frames)")},
      {"unknown key", withSteps, R"([{"frame": 0, "mouze": [1, 2]}])",
       s(R"(step 0: unknown action "mouze" (did you mean mouse? actions: mouse, mouseDown, mouseUp, click, touch, key, wheel, call, set, event, timeScale, destroy, active, text, screen, save, load))")},
      {"two actions", withSteps, R"([{"frame": 0, "mouse": [1, 2], "click": [1, 2]}])",
       s(R"(step 0: a step has one action, this one has "click" and "mouse")")},
      {"no action", withSteps, R"([{"frame": 0}])",
       s("step 0: no action (one of mouse, mouseDown, mouseUp, click, touch, key, wheel, call, "
         "set, event, timeScale, destroy, active, text, screen, save, load)")},
      {"bad button", withSteps, R"([{"frame": 0, "mouseDown": 3}])",
       s(R"(step 0: mouseDown: a button is 0, 1, 2, "left", "right" or "middle", got 3)")},
      {"bad touch phase", withSteps,
       R"([{"frame": 0, "touch": {"position": [1, 2], "phase": "lifted"}}])",
       s("step 0: touch: \"phase\" is one of began, moved, stationary, ended, canceled; got "
         "\"lifted\"")},
      {"negative time scale", withSteps, R"([{"frame": 0, "timeScale": -1}])",
       s("step 0: timeScale: a time scale cannot be negative, got -1")},
      {"unresolved target", withSteps,
       R"([{"frame": 0, "call": {"target": "/Hall#TimedLog", "method": "say", "args": ["x"]}}])",
       s(R"(step 0: call: reference "/Hall#TimedLog": no object /Hall)")},
      {"unresolved target of a lone surrogate", withSteps,
       R"([{"frame": 0, "call": {"target": "/\udc00#TimedLog", "method": "say", "args": ["x"]}}])",
       s(R"(step 0: call: reference "/\udc00#TimedLog": no object /\udc00)")},
      {"unknown method", withSteps,
       R"([{"frame": 0, "call": {"target": "/Room#TimedLog", "method": "shout", "args": []}}])",
       s(R"(step 0: call: TimedLog has no operation "shout")")},
      {"no component with the method", withSteps,
       R"([{"frame": 0, "call": {"target": "/Room", "method": "shout"}}])",
       s(R"(step 0: call: /Room has no component with an operation "shout")")},
      {"argument count", withSteps,
       R"([{"frame": 0, "call": {"target": "/Room#TimedLog", "method": "say", "args": ["a", "b"]}}])",
       s("step 0: call: TimedLog.say takes 1 argument, got 2")},
      {"argument kind", withSteps,
       R"([{"frame": 0, "call": {"target": "/Room#TimedLog", "method": "sayAfter", "args": ["a", "soon"]}}])",
       s("step 0: call: argument 1 (seconds): expected float, got string")},
      {"unknown call key", withSteps,
       R"([{"frame": 0, "call": {"target": "/Room#TimedLog", "method": "say", "arg": []}}])",
       s(R"(step 0: call: unknown key "arg" (did you mean args? keys: target, method, args))")},
      {"unknown field", withSteps,
       R"([{"frame": 0, "set": {"target": "/Room#TimedLog", "field": "txt", "value": "a"}}])",
       s(R"(step 0: set: TimedLog has no field "txt" (did you mean text? fields: enabled, text, delay))")},
      {"field kind", withSteps,
       R"([{"frame": 0, "set": {"target": "/Room#TimedLog", "field": "delay", "value": "a"}}])",
       s("step 0: set: TimedLog.delay: expected float, got string")},
      {"event to a non state machine", withSteps,
       R"([{"frame": 0, "event": {"target": "/Room#TimedLog", "name": "quit"}}])",
       s(R"(step 0: event: /Room#TimedLog is a TimedLog, which takes no events (no operation "sendEvent" with one text argument))")},
      {"active needs a bool", withSteps,
       R"([{"frame": 0, "active": {"target": "/Room", "value": 1}}])",
       s(R"(step 0: active: "value" must be true or false, got 1)")},
      {"missing steps file",
       {"run", "@room", "--input", "@nosteps"},
       "",
       "@nosteps: cannot open: No such file or directory"},
      {"missing scene file",
       {"run", "@noroom"},
       "",
       "@noroom: cannot open: No such file or directory"},
      {"zero frames",
       {"run", "@room", "--frames", "0"},
       "",
       "--frames: expected a whole number from 1 to 10000000, got 0"},
      {"too many frames",
       {"run", "@room", "--frames", "10000001"},
       "",
       "--frames: expected a whole number from 1 to 10000000, got 10000001"},
      {"frames not a number",
       {"run", "@room", "--frames", "12x"},
       "",
       "--frames: expected a whole number from 1 to 10000000, got 12x"},
      {"zero frame time",
       {"run", "@room", "--frame-time", "0"},
       "",
       "--frame-time: expected a number of seconds above 0, got 0"},
      {"negative frame time",
       {"run", "@room", "--frame-time=-0.5"},
       "",
       "--frame-time: expected a number of seconds above 0, got -0.5"},
      {"NaN frame time",
       {"run", "@room", "--frame-time", "nan"},
       "",
       "--frame-time: expected a number of seconds above 0, got nan"},
      {"infinite frame time",
       {"run", "@room", "--frame-time", "inf"},
       "",
       "--frame-time: expected a number of seconds above 0, got inf"},
      {"negative seed",
       {"run", "@room", "--seed", "-1"},
       "",
       "--seed: expected a whole number from 0 to 18446744073709551615, got -1"},
      {"missing data folder",
       {"run", "@room", "--data", "@nodata"},
       "",
       "--data: @nodata is not a folder"},
      {"screenshot without a frame",
       {"run", "@room", "--screenshot", "shot.png"},
       "",
       "--screenshot: expected N:FILE.png or last:FILE.png, got shot.png"},
      {"screenshot not a png",
       {"run", "@room", "--screenshot", "3:shot.jpg"},
       "",
       "--screenshot: expected N:FILE.png or last:FILE.png, got 3:shot.jpg"},
      {"screenshot after the last frame",
       {"run", "@room", "--frames", "5", "--screenshot", "5:shot.png"},
       "",
       "--screenshot: frame 5 is after the last frame (4)"},
      {"screenshot folder missing",
       {"run", "@room", "--screenshot", "last:@nodata/shot.png"},
       "",
       "--screenshot: the folder of @nodata/shot.png does not exist"},
      {"settings store in a missing folder",
       {"run", "@room", "--prefs", "@nodata/prefs.db"},
       "",
       "--prefs: @nodata/prefs.db: unable to open database file"},
      {"device locale that is no language tag",
       {"run", "@room", "--device-locale", "zh_CN"},
       "",
       "--device-locale: expected a language tag such as zh-CN, got \"zh_CN\""},
      {"device locale that loses a part in its canonical form",
       {"run", "@room", "--device-locale", "en-a-yes"},
       "",
       "--device-locale: expected a language tag such as zh-CN, got \"en-a-yes\" (part of it is "
       "not valid: it would read as \"en-a\")"},
      {"unknown type",
       {"types", "Nope"},
       "",
       "types: no type named \"Nope\" (adventure types lists them)"},
      {"misspelt type",
       {"types", "Camra"},
       "",
       "types: no type named \"Camra\" (did you mean Camera? adventure types lists them)"},
  };
  // Replaces the @ names by paths in both arguments and messages, so the two stay in step. No
  // token is part of another, because "@nosteps" does not contain "@steps", and their order does
  // not matter. The search starts over after each replacement, so a path that contained its own
  // token would keep the loop from ending.
  auto expand = [&](std::string s) {
    for (auto [token, value] : {std::pair<std::string, std::string>{"@room", kRoom},
                                {"@steps", dir.file("steps.json")},
                                {"@nosteps", dir.file("missing.steps.json")},
                                {"@noroom", dir.file("missing.json")},
                                {"@nodata", dir.file("no-data")}})
      for (size_t at; (at = s.find(token)) != std::string::npos;)
        s.replace(at, token.size(), value);
    return s;
  };
  for (const auto& c : cases) {
    // Has to come before the run, and overwrites what the previous row left in the same file.
    dir.write("steps.json", c.steps);
    std::vector<std::string> args;
    for (auto& a : c.args) args.push_back(expand(a));
    auto r = adventure(args);
    EXPECT_EQ(r.code, 2) << c.what;
    // Compares the whole error text, so a second message or an added usage hint would fail the
    // row.
    EXPECT_EQ(r.err, "adventure: " + expand(c.message) + "\n") << c.what;
    // An empty output shows that the scene did not get far enough to log anything.
    EXPECT_EQ(r.out, "") << c.what;
  }
}

// The same command list is shown in two situations. With no arguments it is an error, printed to
// err with code 2; when asked for with help it is a normal result, printed to out with code 0.
TEST(AdventureCommandLine, HelpListsTheCommandsAndUsageErrorsAreOneLine) {
  for (auto args : {std::vector<std::string>{}, std::vector<std::string>{"help"}}) {
    auto r = adventure(args);
    std::string shown = args.empty() ? r.err : r.out;
    EXPECT_EQ(r.code, args.empty() ? 2 : 0);
    // Names and summaries in columns, however wide the longest name makes them.
    EXPECT_TRUE(std::regex_search(shown, std::regex("\n  run +Runs a scene"))) << shown;
    EXPECT_TRUE(std::regex_search(shown, std::regex("\n  types +Lists"))) << shown;
    EXPECT_TRUE(std::regex_search(shown, std::regex("\n  explore +A bot plays"))) << shown;
    EXPECT_NE(shown.find("adventure COMMAND --help"), std::string::npos) << shown;
  }
  // Help on a single command goes to the output as well and succeeds.
  auto about = adventure({"help", "run"});
  EXPECT_EQ(about.code, 0);
  EXPECT_NE(about.out.find("Usage: adventure run"), std::string::npos) << about.out;

  // Errors in how a command line is put together. Unlike a bad value in the table above, they end
  // with a pointer to the help, and once the command is known its name is part of the prefix. A
  // suggestion appears only when a known name is close: rn leads to run, but frob gets just the
  // list. --fram is not accepted as a short form of --frames.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"rn"}, "adventure: unknown command \"rn\" (did you mean run? commands: run, play, test, "
               "explore, types, check, graph, report; adventure --help)"},
      {{"help", "frob"}, "adventure: unknown command \"frob\" (commands: run, play, test, explore, "
                         "types, check, graph, report; adventure --help)"},
      {{"--bogus"}, "adventure: unknown option --bogus (adventure --help)"},
      {{"run", kRoom, "--fram", "3"},
       "adventure run: unknown option --fram (did you mean --frames?; adventure run --help)"},
      {{"run", kRoom, "--seed"}, "adventure run: --seed: a value is needed (adventure run --help)"},
      // An empty value is not the option left out.
      {{"run", kRoom, "--prefs", ""},
       "adventure run: --prefs: expected a value, got \"\" (adventure run --help)"},
      {{"run", kRoom, "--device-locale", ""},
       "adventure run: --device-locale: expected a value, got \"\" (adventure run --help)"},
      {{"run", kRoom, "--speed", "2"},
       "adventure run: unknown option --speed (did you mean --seed?; adventure run --help)"},
      {{"run"}, "adventure run: scene is required (adventure run --help)"},
      {{"types", "Camera", "Image"},
       "adventure types: unexpected argument \"Image\" (adventure types --help)"},
  };
  for (auto& [args, message] : cases) {
    auto r = adventure(args);
    EXPECT_EQ(r.code, 2) << message;
    EXPECT_EQ(r.err, message + "\n");
    EXPECT_EQ(r.out, "");
  }
}

// Starts with a settings file that is no database. The first run must move it aside, begin with
// default settings, choose a language from the device locale and store that choice. The second run
// uses the same arguments and must find the choice already made.
TEST(AdventureRun, TheFirstLanguageIsChosenOnceInAStoreAndAnUnreadableStoreIsKeptAside) {
  TempDir dir;
  std::string store = dir.write("prefs.db", "not a store");
  std::vector<std::string> args = {"run", kRoom, "--frames", "2", "--prefs", store,
                                   "--device-locale", "ja-JP"};
  auto first = adventure(args);
  ASSERT_EQ(first.code, 0) << first.err;
  // The unreadable store is reported in the output and not in err, because the run goes on and
  // ends with code 0. The language lines that follow show that it started from empty settings.
  EXPECT_EQ(first.out, "error: Player settings: " + store + " was not used (file is not a database); it is kept as " +
                           store + ".unreadable and the game starts with default settings\n"
                           "init language key\nsystemLanguage:Japanese\nsys language Japanese\nThe room is ready.\n"
                           "Find the key to the door.\n");
  // The old contents must survive unchanged under the new name.
  EXPECT_EQ(readFile(store + ".unreadable"), "not a store");
  // The lines about the language are missing this time, since the choice was read back from the
  // store the first run created.
  auto second = adventure(args);
  ASSERT_EQ(second.code, 0) << second.err;
  EXPECT_EQ(second.out, "The room is ready.\nFind the key to the door.\n");
  // Without --prefs every run starts from empty settings.
  EXPECT_EQ(adventure({"run", kRoom, "--frames", "1", "--device-locale", "zh-TW"}).out,
            "init language key\nsystemLanguage:Chinese\nsys language Chinese\nThe room is ready.\n"
            "Find the key to the door.\n");
}

// Checks the built-in reference: the list of types, a component in detail, and two actions. The
// searches include newlines and column padding, so they test the layout and not only the words.
TEST(AdventureTypes, ListsTypesAndDescribesOne) {
  auto all = adventure({"types"});
  ASSERT_EQ(all.code, 0) << all.err;
  EXPECT_NE(all.out.find("TimedLog"), std::string::npos);
  auto one = adventure({"types", "TimedLog"});
  ASSERT_EQ(one.code, 0) << one.err;
  EXPECT_NE(one.out.find("TimedLog (component)\n"), std::string::npos);
  // The padding follows the longest field name, here enabled: 7 letters and 2 spaces make a column
  // of 9, which leaves 4 spaces after delay. A longer field in TimedLog would shift the column and
  // break this match.
  EXPECT_NE(one.out.find("delay    float   default 0\n"), std::string::npos) << one.out;
  EXPECT_NE(one.out.find("  sayAfter(text: string, seconds: float)\n"), std::string::npos);
  // An action: its summary, its fields called parameters, and what the kind none means.
  auto action = adventure({"types", "GetProperty"});
  ASSERT_EQ(action.code, 0) << action.err;
  // The summary has to start on the line right after the type's name and category.
  EXPECT_NE(action.out.find("GetProperty (action)\nReads a field"), std::string::npos) << action.out;
  EXPECT_NE(action.out.find("\nparameters:\n"), std::string::npos);
  EXPECT_NE(action.out.find("\nkinds:\n  none      any kind"), std::string::npos);
  // A parameter declared with its default shows it.
  auto wait = adventure({"types", "Wait"});
  EXPECT_NE(wait.out.find("  time         float   default 1\n"), std::string::npos) << wait.out;
}

}  // namespace
}  // namespace adv::testing
