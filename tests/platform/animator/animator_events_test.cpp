// Clip events: when they fire, what they call (through the registry) and with which
// argument; and the order of events and state hooks within a frame.
#include <gtest/gtest.h>

#include "animator_test_kit.h"
#include "platform/audio/audio_source.h"

namespace adv::testing {
namespace {

// Steps frames by hand and compares what clip events and state hooks wrote to a captured log, in
// order. The test operations log their argument and the frame index, and the hooks log enter or
// exit with their label, so a log reads as a timeline of the run. Each capture is opened after the
// load and before the frames. Small graphs are built here by pasting a clip's JSON object into a
// graph whose only state, S, is also the one it starts in.
std::string oneStateWithClip(const std::string& clip) {
  return R"({"clips": {"C": )" + clip + R"(}, "states": [{"name": "S", "clip": "C"}]})";
}

TEST(AnimatorEvents, FireOncePerPassWithTheirArguments) {
  struct Row {
    const char* name;
    std::string clip;
    int frames;
    std::vector<std::string> log;
  };
  // Frames last 1/60 s and are numbered from 0, so frame n ends at (n + 1)/60 s. In the first row
  // 0.25 s is reached at the end of frame 14, and the loop's end at 0.5 s, which is time 0 of the
  // next pass, in frame 29. In the last row one frame of about 0.0167 s covers the event at
  // 0.0025, 0.0075 and 0.0125 s, hence three pings; the next would be at 0.0175 s.
  const Row rows[] = {
      {"a loop fires each event once a loop, the first pass from time 0",
       R"({"length": 0.5, "loop": true, "events": [{"time": 0.25, "function": "note", "string": "step"},
                                                   {"time": 0, "function": "ping"}]})",
       60,
       {"ping @0", "note step @14", "ping @29", "note step @44", "ping @59"}},
      {"a held clip fires once, its end included",
       R"({"length": 0.5, "events": [{"time": 0.5, "function": "ping"}, {"time": 0.1, "function": "noteInt", "int": 7}]})",
       120,
       {"noteInt 7 @5", "ping @29"}},
      {"the argument that suits the operation",
       R"({"length": 1, "events": [{"time": 0, "function": "noteFloat", "float": 1.5, "string": "x"},
                                   {"time": 0, "function": "note", "float": 2},
                                   {"time": 0, "function": "ping", "string": "ignored"}]})",
       1,
       {"noteFloat 1.5 @0", "note  @0", "ping @0"}},
      {"a frame longer than a loop fires every pass it covers",
       R"({"length": 0.005, "loop": true, "events": [{"time": 0.0025, "function": "ping"}]})",
       1,
       {"ping @0", "ping @0", "ping @0"}},
  };
  for (const Row& row : rows) {
    auto scene = loadHero(oneStateWithClip(row.clip));
    ASSERT_TRUE(scene) << row.name << ": " << scene.error();
    ScopedLogCapture log;
    runFrames(**scene, 0, row.frames);
    EXPECT_EQ(log->texts(), row.log) << row.name;
  }
}

TEST(AnimatorEvents, TheFirstComponentWithTheOperationIsCalled) {
  // Both the audio source and the animator itself have "play"; the animator is left out.
  auto scene =
      loadHero(oneStateWithClip(R"({"length": 1, "events": [{"time": 0, "function": "play"}]})"),
               R"({"type": "AudioSource", "clip": "beep", "playOnAwake": false})");
  ASSERT_TRUE(scene) << scene.error();
  ScopedLogCapture log;
  runFrames(**scene, 0, 1);
  // With playOnAwake off, only the clip event can have started the sound.
  EXPECT_TRUE((*scene)->find("Hero")->getComponent<AudioSource>()->isPlaying());
  // An empty log shows that the event reached its target without a warning. The message after <<
  // is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(log->texts().empty()) << log->texts().front();
}

TEST(AnimatorEvents, UnreachableOperationsWarn) {
  auto scene = loadHero(oneStateWithClip(R"({"length": 1, "events": [
      {"time": 0, "function": "vanish"},
      {"time": 0, "function": "noteBool", "string": "yes"}]})"));
  ASSERT_TRUE(scene) << scene.error();
  ScopedLogCapture log;
  runFrames(**scene, 0, 2);
  // Both events lie at time 0 and the clip does not loop, so the second frame adds no further
  // warnings. The assertion also guards the indexing below.
  ASSERT_EQ(log->entries.size(), 2u);
  EXPECT_EQ(
      log->entries[0].text,
      "warning: Animator /Hero: no component has the operation \"vanish\" of a clip event in state \"S\"");
  EXPECT_EQ(log->entries[0].level, LogLevel::Warning);
  // Here the operation is found, but the string "yes" does not convert to its argument, so the
  // warning names the argument and not a lack of components.
  EXPECT_NE(log->entries[1].text.find("clip event \"noteBool\" of state \"S\": argument 0"),
            std::string::npos)
      << log->entries[1].text;
}

TEST(AnimatorEvents, EventsThenHooksInTheFrameOfATransition) {
  auto scene = loadHero(R"({
    "parameters": {"go": {"trigger": false}},
    "clips": {"A": {"length": 1, "loop": true, "events": [{"time": 0.5, "function": "ping"}]},
              "B": {"length": 1, "events": [{"time": 0, "function": "note", "string": "b0"}]}},
    "states": [{"name": "A", "clip": "A", "hooks": [{"type": "HookProbe", "label": "a1"},
                                                   {"type": "HookProbe", "label": "a2"}]},
               {"name": "B", "clip": "B", "hooks": [{"type": "HookProbe", "label": "b"}]}],
    "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "go", "mode": "if"}]}]})");
  ASSERT_TRUE(scene) << scene.error();
  Animator& a = animatorOf(**scene);
  ScopedLogCapture log;
  runFrames(**scene, 0, 1);
  // Entering the default state runs its hooks in the first frame, in the order the state lists
  // them.
  EXPECT_EQ(log->texts(), (std::vector<std::string>{"enter A a1", "enter A a2"}));
  runFrames(**scene, 1, 30);
  a.setTrigger("go");
  // Drops what frames 1 to 29 logged, so the next comparison holds frame 30 alone.
  log->entries.clear();
  runFrames(**scene, 30, 31);
  // The check sees A at 0.5 and leaves it: A's event at 0.5 does not fire, B's at 0 does,
  // then the hooks.
  EXPECT_EQ(log->texts(), (std::vector<std::string>{"note b0 @30", "exit A a1 0.50",
                                                    "exit A a2 0.50", "enter B b"}));

  log->entries.clear();
  EXPECT_TRUE(a.play("A"));  // at once, hooks included
  EXPECT_EQ(a.stateName(), "A");
  // B has run for one frame of its one-second clip, 1/60 or about 0.017, which prints as 0.02.
  EXPECT_EQ(log->texts(), (std::vector<std::string>{"exit B b 0.02", "enter A a1", "enter A a2"}));
  // An unknown name is refused and the current state stays as it is.
  EXPECT_FALSE(a.play("Nowhere"));
  EXPECT_EQ(a.stateName(), "A");
}

TEST(AnimatorEvents, AnEventThatChangesTheStateEndsTheOldStatesEvents) {
  auto scene = loadHero(R"({
    "clips": {"A": {"length": 1, "events": [{"time": 0, "function": "goTo", "string": "B"},
                                            {"time": 0, "function": "ping"}]}},
    "states": [{"name": "A", "clip": "A", "hooks": [{"type": "HookProbe", "label": "a"}]},
               {"name": "B", "hooks": [{"type": "HookProbe", "label": "b"}]}]})");
  ASSERT_TRUE(scene) << scene.error();
  ScopedLogCapture log;
  // The ping is due at the same time as goTo but is listed after it, so it is dropped once the
  // state has changed. The second frame shows that it is not made up for later.
  runFrames(**scene, 0, 2);
  // The default state's enter is queued for the end of the frame; play() runs the queue.
  EXPECT_EQ(log->texts(),
            (std::vector<std::string>{"goTo B @0", "enter A a", "exit A a 0.02", "enter B b"}));
  EXPECT_EQ(animatorOf(**scene).stateName(), "B");
}

// Jumps to the state named by `next` whenever it enters its state.
struct Bouncer : Component, AnimatorStateHook {
  ADV_COMPONENT(Bouncer, "Bouncer")
  std::string next;
  // Calls play() from inside a hook, so a switch is requested while the hooks of the previous one
  // are still being run.
  void onStateEnter(Animator& a, const AnimatorStateInfo&) override { a.play(next); }
  static void reflect(TypeBuilder<Bouncer>& type) { type.field("next", &Bouncer::next); }
};

TEST(AnimatorEvents, HooksThatKeepSwitchingStatesAreCutOff) {
  // Bouncer is known only to this test, so it needs a registry of its own, filled before the load
  // that looks the type up by name.
  TypeRegistry types;
  registerAnimatorTypes(types);
  types.add<Bouncer>();
  auto scene = loadSceneText(R"({"objects": [{"name": "Hero", "components": [{"type": "Animator",
      "controller": {"states": [{"name": "A", "hooks": [{"type": "Bouncer", "next": "B"}]},
                                {"name": "B", "hooks": [{"type": "Bouncer", "next": "A"}]}]}}]}]})",
                             "bounce.json", types);
  ASSERT_TRUE(scene) << scene.error();
  ScopedLogCapture log;
  // Entering A asks for B and entering B asks for A, which would go on without end inside this
  // single frame. That the call returns at all is part of what is tested.
  runFrames(**scene, 0, 1);
  // back() needs at least one entry, so an empty log must end the test here.
  ASSERT_FALSE(log->entries.empty());
  EXPECT_NE(log->entries.back().text.find("state hooks keep switching states"), std::string::npos);
}

}  // namespace
}  // namespace adv::testing
