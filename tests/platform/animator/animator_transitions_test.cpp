// Animator transitions: conditions, any-state priority, exit times and triggers.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "animator_test_kit.h"

namespace adv::testing {
namespace {

// Order in this list matters: Idle's way to Walk stands before its way to Air, so Walk wins when
// both hold. Walk has no transition on grounded, so leaving the ground there changes nothing. hp
// starts at 3, which keeps the any-state transition to Dead quiet until a step sets it to 0.
const char* kLocomotion = R"({
  "parameters": {"speed": {"float": 0}, "hp": {"int": 3}, "grounded": {"bool": true}},
  "clips": {"Loop": {"length": 1, "loop": true}},
  "states": [{"name": "Idle", "clip": "Loop"}, {"name": "Walk", "clip": "Loop"},
             {"name": "Air", "clip": "Loop"}, {"name": "Dead", "clip": "Loop"}],
  "transitions": [
    {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "speed", "mode": "greater", "threshold": 0.1}]},
    {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "speed", "mode": "less", "threshold": 0.1}]},
    {"from": "Idle", "to": "Air", "conditions": [{"parameter": "grounded", "mode": "ifNot"}]},
    {"from": "Air", "to": "Idle", "conditions": [{"parameter": "grounded", "mode": "if"}]},
    {"from": "any state", "to": "Dead", "canTransitionToSelf": false,
     "conditions": [{"parameter": "hp", "mode": "equals", "threshold": 0}]},
    {"from": "Dead", "to": "Idle", "conditions": [{"parameter": "hp", "mode": "notEqual", "threshold": 0},
                                                 {"parameter": "grounded", "mode": "if"}]}]})";

// Each row is a small script played on a scene of its own: a step changes parameters, one frame
// runs, and the state's name is compared before the next step.
TEST(AnimatorTransitions, ConditionsChooseTheNextState) {
  using Step = std::function<void(Animator&)>;
  // The value is captured by copy in these three, because the step runs after the call that made
  // it has returned.
  auto speed = [](float v) -> Step { return [v](Animator& a) { a.setFloat("speed", v); }; };
  auto hp = [](int v) -> Step { return [v](Animator& a) { a.setInteger("hp", v); }; };
  auto grounded = [](bool v) -> Step { return [v](Animator& a) { a.setBool("grounded", v); }; };
  Step nothing = [](Animator&) {};
  struct Row {
    const char* name;
    // Each step runs before a frame; the state after that frame is expected.
    std::vector<std::pair<Step, std::string>> steps;
  };
  const Row rows[] = {
      {"starts in the first state", {{nothing, "Idle"}}},
      {"greater is strict", {{speed(0.1f), "Idle"}, {speed(0.11f), "Walk"}}},
      {"less leads back", {{speed(1), "Walk"}, {speed(0.05f), "Idle"}}},
      {"ifNot and if on a bool",
       {{grounded(false), "Air"}, {nothing, "Air"}, {grounded(true), "Idle"}}},
      {"any state wins over the state's own",
       {{[&](Animator& a) {
           // Speed 1 alone would take Idle to Walk, so ending in Dead shows that the any-state
           // transition goes first.
           speed(1)(a);
           hp(0)(a);
         },
         "Dead"}}},
      {"any state from anywhere", {{speed(1), "Walk"}, {grounded(false), "Walk"}, {hp(0), "Dead"}}},
      {"all conditions must hold",
       {{hp(0), "Dead"},
        {[&](Animator& a) {
           // hp 2 meets the notEqual condition but grounded is false, so the pair fails; the next
           // step changes only grounded, and the state moves on.
           hp(2)(a);
           grounded(false)(a);
         },
         "Dead"},
        {grounded(true), "Idle"}}},
      {"the first listed of two that hold",
       {{[&](Animator& a) {
           // Both of Idle's transitions hold here. The next frame stays in Walk, since 1 is not
           // less than 0.1.
           speed(1)(a);
           grounded(false)(a);
         },
         "Walk"},
        {nothing, "Walk"}}},
  };
  for (const Row& row : rows) {
    auto scene = loadHero(kLocomotion);
    ASSERT_TRUE(scene) << scene.error();
    Animator& a = animatorOf(**scene);
    int frame = 0;
    for (auto& [step, expected] : row.steps) {
      step(a);
      runFrames(**scene, frame, frame + 1);
      ++frame;
      // The counter has already moved on, hence the minus one.
      EXPECT_EQ(a.stateName(), expected) << row.name << ", after frame " << frame - 1;
    }
  }
}

// A to B with an exit time; "go" (a bool) may be required too.
std::string exitController(bool loop, float exitTime, bool needsGo) {
  std::string conditions = needsGo ? R"([{"parameter": "go", "mode": "if"}])" : "[]";
  return R"({"parameters": {"go": {"bool": false}},
             "clips": {"One": {"length": 1, "loop": )" +
         std::string(loop ? "true" : "false") + R"(}},
             "states": [{"name": "A", "clip": "One"}, {"name": "B"}],
             "transitions": [{"from": "A", "to": "B", "exitTime": )" +
         std::to_string(exitTime) + R"(, "conditions": )" + conditions + "}]}";
}

TEST(AnimatorTransitions, ExitTimes) {
  // A one-second clip at 60 frames per second: the transition is checked before the frame
  // advances the time, so an exit time x is seen at frame 60 x.
  struct Row {
    const char* name;
    bool loop;
    float exitTime;
    int goFrame;  // the frame from which "go" is set; -1 when no condition
    int switchFrame;
  };
  // With 60 frames to the clip, 0.5 gives frame 30, and 1.5 gives 90 on a held clip, whose time
  // runs on past its end. On the loop, frame 40 is 0.67 into the first pass, so the switch comes
  // at once; frame 65 is only 0.08 into the second pass, so it waits for 0.5 there, at frame 90.
  const Row rows[] = {
      {"half way", false, 0.5f, -1, 30},
      {"at the end", false, 1, -1, 60},
      {"past the end of a held clip", false, 1.5f, -1, 90},
      {"at the start", false, 0, -1, 0},
      {"condition after the exit time, held clip", false, 0.5f, 65, 65},
      {"condition within the loop's window", true, 0.5f, 40, 40},
      {"condition after the window waits for the next loop", true, 0.5f, 65, 90},
      {"exit time past one on a loop counts once", true, 1.5f, -1, 90},
  };
  for (const Row& row : rows) {
    auto scene = loadHero(exitController(row.loop, row.exitTime, row.goFrame >= 0));
    ASSERT_TRUE(scene) << scene.error();
    Animator& a = animatorOf(**scene);
    int switched = -1;
    // The limit of 200 lies well past the latest expected frame, 90; without a switch the result
    // stays -1 and the row fails.
    for (int f = 0; f < 200 && switched < 0; ++f) {
      // A goFrame of -1 matches no frame, so those rows leave the bool false.
      if (f == row.goFrame) a.setBool("go", true);
      runFrames(**scene, f, f + 1);
      if (a.stateName() == "B") switched = f;
    }
    EXPECT_EQ(switched, row.switchFrame) << row.name;
  }
}

TEST(AnimatorTransitions, ATriggerIsConsumedByTheTransitionThatUsesIt) {
  auto scene = loadHero(R"({
    "parameters": {"jump": {"trigger": false}},
    "clips": {"Hop": {"length": 0.1}},
    "states": [{"name": "Idle"}, {"name": "Jump", "clip": "Hop"}],
    "transitions": [
      {"from": "Idle", "to": "Jump", "conditions": [{"parameter": "jump", "mode": "if"}]},
      {"from": "Jump", "to": "Idle", "exitTime": 1}]})");
  ASSERT_TRUE(scene) << scene.error();
  Animator& a = animatorOf(**scene);
  auto jumpSet = [&] { return isSet(a, "jump"); };

  a.setTrigger("jump");
  runFrames(**scene, 0, 1);
  EXPECT_EQ(a.stateName(), "Jump");
  EXPECT_FALSE(jumpSet()) << "consumed by the transition";
  runFrames(**scene, 1, 20);
  EXPECT_EQ(a.stateName(), "Idle") << "back after the clip, and not jumping again";

  a.setTrigger("jump");  // fires at once again from Idle
  runFrames(**scene, 20, 21);
  EXPECT_EQ(a.stateName(), "Jump");
  a.setTrigger("jump");  // no transition from Jump uses it: it waits, still set
  // Jump was entered in frame 20, which already counted as its first 1/60 s. Six such frames fill
  // the 0.1 s clip, so the check in frame 26 leaves for Idle, and the trigger is first tried from
  // there in frame 27.
  runFrames(**scene, 21, 27);
  EXPECT_EQ(a.stateName(), "Idle");
  EXPECT_TRUE(jumpSet());
  runFrames(**scene, 27, 28);
  EXPECT_EQ(a.stateName(), "Jump") << "the waiting trigger fires from Idle";
  EXPECT_FALSE(jumpSet());

  runFrames(**scene, 28, 60);
  EXPECT_EQ(a.stateName(), "Idle");
  // Set and reset both come before the next frame runs, so no transition gets to see the trigger.
  a.setTrigger("jump");
  a.resetTrigger("jump");
  runFrames(**scene, 60, 61);
  EXPECT_EQ(a.stateName(), "Idle") << "a reset trigger fires nothing";
}

TEST(AnimatorTransitions, AnyStateToItselfRestartsOnlyWhenAllowed) {
  for (bool allowed : {true, false}) {
    auto scene = loadHero(R"({
      "parameters": {"stunned": {"bool": true}},
      "clips": {"Dizzy": {"length": 1, "loop": true}},
      "states": [{"name": "Idle"}, {"name": "Stunned", "clip": "Dizzy",
                                    "hooks": [{"type": "HookProbe", "label": "s"}]}],
      "transitions": [{"from": "any state", "to": "Stunned", "canTransitionToSelf": )" +
                          std::string(allowed ? "true" : "false") +
                          R"(, "conditions": [{"parameter": "stunned", "mode": "if"}]}]})");
    ASSERT_TRUE(scene) << scene.error();
    ScopedLogCapture log;
    runFrames(**scene, 0, 30);
    Animator& a = animatorOf(**scene);
    auto lines = log->texts();
    size_t enters = std::count(lines.begin(), lines.end(), "enter Stunned s");
    // The condition is true throughout: with self-transitions allowed it re-enters the state in
    // each of the 30 frames, otherwise it enters once.
    EXPECT_EQ(enters, allowed ? 30u : 1u) << allowed;
    // A restart puts the time back to zero and the same frame then adds 1/60; left alone, 30
    // frames make half of the one-second clip.
    EXPECT_NEAR(a.currentStateInfo().normalizedTime, allowed ? 1 / 60.0f : 0.5f, 1e-4f) << allowed;
  }
}

}  // namespace
}  // namespace adv::testing
