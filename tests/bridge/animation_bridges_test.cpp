// The animation bridges driven by a real animator: clip events calling sendEvent,
// sendEventString and play by name, and state hooks sending to a state machine found by
// name on the animator's object.
#include <gtest/gtest.h>

#include "bridge/animation_fsm_event.h"
#include "platform/animator/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/log/log.h"
#include "tests/bridge/bridge_test_kit.h"

namespace adv {
namespace {

using testkit::LoadedScene;
using testkit::listener;
using Lines = std::vector<std::string>;

// An animator whose one clip fires `events` (JSON list) at time 0, then `others`.
std::string animated(const std::string& name, const std::string& events,
                     const std::string& others) {
  // The separator before `others` is written here, so callers pass one or more component objects
  // without a leading comma; an empty string would leave a dangling comma in the array.
  return R"({"name": ")" + name + R"(", "components": [{"type": "Animator", "controller":
      {"clips": {"C": {"length": 1, "events": )" +
         events + R"(}}, "states": [{"name": "S", "clip": "C"}]}}, )" + others + "]}";
}

// `objects` is pasted between the brackets as it is, so callers join several objects with commas
// themselves. The 2 s "song" is declared in each scene, though only the sound test refers to it.
std::string sceneOf(const std::string& objects) {
  return R"({"audioClips": {"song": {"length": 2}}, "objects": [)" + objects + "]}";
}

TEST(AnimationBridges, AnimationFsmEventSendsItsNameOrTheGivenOneToOneStateMachine) {
  // Both events fall at time 0, so a single frame fires them in list order. The first carries no
  // string and sends the component's own FSMEvent; the second sends "bow" instead.
  const std::string events = R"([{"time": 0, "function": "sendEvent"},
                                 {"time": 0, "function": "sendEventString", "string": "bow"}])";
  // Two state machines are called "Cues", one on Stage and one on its child Wing, and Stage also
  // holds one with the default name "State". Their labels differ, so a log line tells which of the
  // three took the event.
  LoadedScene s(sceneOf(
      animated("Clapper", events,
               R"({"type": "AnimationFSMEvent", "fsm": "/Stage#Fsm:Cues", "FSMEvent": "cue"})") +
      ", " + animated("Idle", events, R"({"type": "AnimationFSMEvent", "FSMEvent": "cue"})") +
      R"(, {"name": "Stage", "components": [)" + listener("Stage", {"cue", "bow"}) + ", " +
      listener("Cues", {"cue", "bow"}, "Cues") + R"(],
         "children": [{"name": "Wing", "components": [)" +
      listener("Wing", {"cue", "bow"}, "Cues") + "]}]}"));
  ASSERT_TRUE(s) << s.error;
  ScopedLogCapture log;
  s.step();
  // Only the named state machine: not its neighbour, not its object's descendants; the
  // component without a target is silent.
  EXPECT_EQ(log->texts(), (Lines{"Cues got cue", "Cues got bow"}));
  // Sending "bow" must not overwrite the stored name, or a later sendEvent would send the wrong
  // event.
  EXPECT_EQ(s.component<AnimationFSMEvent>("/Clapper").FSMEvent, "cue");
}

TEST(AnimationBridges, AnimationFsmEventPlusReachesTheRunningStateMachinesOfItsObject) {
  const std::string events = R"([{"time": 0, "function": "sendEventString", "string": "cheer"}])";
  std::string b = listener("B", {"cheer"}, "B");
  // Index 1 is just after the opening brace of the listener's JSON, so the new member comes first
  // and needs its own trailing comma. It makes B a disabled state machine between two enabled
  // ones.
  b.insert(1, R"("enabled": false, )");
  LoadedScene s(sceneOf(
      animated("Fan", events, R"({"type": "AnimationFSMEventPlus", "sceneObjectFSM": "/Crowd"})") +
      ", " + animated("Loner", events, R"({"type": "AnimationFSMEventPlus"})") +
      R"(, {"name": "Crowd", "components": [)" + listener("A", {"cheer"}, "A") + ", " + b + ", " +
      listener("C", {"cheer"}, "C") + R"(],
         "children": [{"name": "Kid", "components": [)" +
      listener("Kid", {"cheer"}) + "]}]}"));
  ASSERT_TRUE(s) << s.error;
  ScopedLogCapture log;
  s.step();
  // B is skipped because it is disabled, Kid because it sits on a child object, and Loner sends
  // nothing because it names no object.
  EXPECT_EQ(log->texts(), (Lines{"A got cheer", "C got cheer"}));
}

TEST(AnimationBridges, StateHooksSendToTheFirstStateMachineOfTheirName) {
  auto hook = [](const char* fsmName) {
    return std::string(R"({"type": "AnimatorStateFSMEvent", "FSMName": ")") + fsmName +
           R"(", "EnterEvent": "opening", "ExitEvent": "closing"})";
  };
  // First and Second both have the default name "State", so component order decides between them.
  // Of the three hooks only "State" finds a target: no state machine is called "Nobody", and
  // "state" differs in case.
  LoadedScene s(sceneOf(R"({"name": "Hero", "components": [{"type": "Animator", "controller":
      {"states": [{"name": "Idle"},
                  {"name": "Open", "hooks": [)" +
                        hook("State") + ", " + hook("Nobody") + ", " + hook("state") +
                        R"(]}]}}, )" + listener("First", {"opening", "closing"}) + ", " +
                        listener("Second", {"opening", "closing"}) + ", " +
                        listener("Other", {"opening", "closing"}, "Other") + "]}"));
  ASSERT_TRUE(s) << s.error;
  s.step();
  Animator& animator = s.component<Animator>("/Hero");
  ScopedLogCapture log;
  // No frame runs between the two calls, so the hooks must send, and the state machine must log,
  // within play itself: entering Open gives "opening" and leaving it gives "closing".
  ASSERT_TRUE(animator.play("Open"));
  ASSERT_TRUE(animator.play("Idle"));
  EXPECT_EQ(log->texts(), (Lines{"First got opening", "First got closing"}));

  // A hook left with its defaults sends empty names to "State": nothing takes them.
  LoadedScene bare(sceneOf(R"({"name": "Hero", "components": [{"type": "Animator", "controller":
      {"states": [{"name": "Idle"}, {"name": "Open", "hooks": [{"type": "AnimatorStateFSMEvent"}]}]}}, )" +
                           listener("First", {"opening"}) + "]}"));
  ASSERT_TRUE(bare) << bare.error;
  bare.step();
  ScopedLogCapture quiet;
  ASSERT_TRUE(bare.component<Animator>("/Hero").play("Open"));
  EXPECT_EQ(quiet->texts(), Lines{});
}

TEST(AnimationBridges, AnimatePlaySoundRestartsItsSource) {
  const std::string events = R"([{"time": 0.5, "function": "play"}])";
  LoadedScene s(sceneOf(
      animated("Band", events, R"({"type": "AnimatePlaySound", "source": "/Radio#AudioSource"})") +
      ", " + animated("Mime", events, R"({"type": "AnimatePlaySound"})") +
      R"(, {"name": "Radio", "components": [{"type": "AudioSource", "clip": "song"}]})"));
  ASSERT_TRUE(s) << s.error;
  ScopedLogCapture log;
  AudioSource& radio = s.component<AudioSource>("/Radio");
  // Frames 0 to 28 have run, which puts the song at 28/60 s, about 0.467, just before the clip
  // event. Without a restart the next frame would read 29/60, about 0.483, so the later check for
  // 0 is what proves it; isPlaying alone would hold for the 2 s song anyway.
  s.runUntil(29);
  EXPECT_NEAR(radio.time(), 28 / 60.0f, 1e-4);
  s.step();  // frame 29 takes the clips to 0.5 s: the song starts again
  EXPECT_TRUE(radio.isPlaying());
  EXPECT_NEAR(radio.time(), 0, 1e-4);
  // Mime has no source, and its play event passes without a log line.
  EXPECT_EQ(log->texts(), Lines{});
}

}  // namespace
}  // namespace adv
