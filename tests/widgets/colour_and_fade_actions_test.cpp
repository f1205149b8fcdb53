// UiGraphicSetColorPlus and AudioFade, run by a state machine in a loaded scene.
#include <gtest/gtest.h>

#include <memory>

#include "apps/gameplay_types.h"
#include "platform/audio/audio_source.h"
#include "platform/scene_files/scene_loader.h"
#include "platform/fsm/fsm.h"
#include "platform/fsm/fsm_events.h"
#include "platform/log/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"

namespace adv {
namespace {

const TypeRegistry& allTypes() {
  return contentTypes();
}

// /Panel (a red image, with children /Panel/A blue and /Panel/B green, B inactive) and a
// state machine on /Panel whose state "Run" holds `action`; "run" enters it, "leave" leaves.
struct PanelScene {
  // ASSERT macros cannot be used in a constructor, so a failed load leaves scene null, and each
  // test must check it before calling the helpers, which dereference it.
  explicit PanelScene(const std::string& action) {
    // The state reached tells how the action ended: "Done" through FINISHED, "Ended" through a
    // custom finish event, "Idle" when a test interrupted it.
    auto loaded = loadSceneText(R"({"objects": [{"name": "Panel", "components": [
        {"type": "Image", "color": [1, 0, 0, 1]}, {"type": "AudioSource", "playOnAwake": false},
        {"type": "Fsm", "start": "Idle",
         "states": {"Idle": {}, "Run": {"actions": [)" + action + R"(],
                                        "transitions": {"FINISHED": "Done"}}, "Done": {}, "Ended": {}},
         "globalTransitions": {"run": "Run", "leave": "Idle", "ended": "Ended"}}],
      "children": [{"name": "A", "components": [{"type": "Image", "color": [0, 0, 1, 1]}]},
                   {"name": "B", "active": false, "components": [{"type": "Image", "color": [0, 1, 0, 1]}]}]}]})",
                                "panel.json", allTypes());
    EXPECT_TRUE(loaded) << loaded.error();
    if (!loaded) return;
    scene = std::move(loaded.value());
    // Runs frame 0 at time 0 so the state machine is in Idle before a test sends its event.
    step(0);
  }
  void step(double dt = 0.1) {
    now += dt;
    scene->runFrame(frame++, now, dt);
  }
  Fsm& fsm() { return *findFsm(*scene->findByPath("/Panel"), "FSM"); }
  Color color(const char* path) { return scene->findByPath(path)->getComponent<Image>()->color; }
  AudioSource& source() { return *scene->findByPath("/Panel")->getComponent<AudioSource>(); }

  std::unique_ptr<Scene> scene;
  int64_t frame = 0;
  double now = 0;
};

TEST(UiGraphicSetColorPlus, ChannelsWinOverColourAndMissingOnesKeepTheGraphics) {
  struct Case {
    const char* params;
    Color want;
  };
  // The panel starts as (1, 0, 0, 1), so "alpha" alone gives (1, 0, 0, 0.25). In the last case
  // "red" replaces the 0 of the blue colour.
  const Case cases[] = {
      {R"("color": [1, 0, 0, 1], "alpha": 0.5)", {1, 0, 0, 0.5f}},
      {R"("alpha": 0.25)", {1, 0, 0, 0.25f}},
      {R"("color": [0, 0, 1, 1], "red": 0.5)", {0.5f, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.params);
    PanelScene s(std::string(R"({"type": "UiGraphicSetColorPlus", )") + c.params + "}");
    ASSERT_TRUE(s.scene);
    // No step follows: sendEvent() enters Run, colours the image and moves on to Done before it
    // returns.
    s.fsm().sendEvent("run");
    EXPECT_EQ(s.color("/Panel"), c.want);
    EXPECT_EQ(s.fsm().currentStateName(), "Done");
    EXPECT_EQ(s.color("/Panel/A"), Color(0, 0, 1, 1));  // no includeChild
  }
}

TEST(UiGraphicSetColorPlus, IncludeChildAndResetOnExitGiveActiveChildrenTheParentsColour) {
  // everyFrame keeps the action from finishing, so the machine stays in Run until "leave" exits it
  // and triggers the reset.
  PanelScene s(R"({"type": "UiGraphicSetColorPlus", "color": [1, 1, 1, 1], "includeChild": true,
                   "resetOnExit": true, "everyFrame": true})");
  ASSERT_TRUE(s.scene);
  s.fsm().sendEvent("run");
  EXPECT_EQ(s.color("/Panel/A"), Color::white());
  EXPECT_EQ(s.color("/Panel/B"), Color::white());  // inactive, coloured all the same
  s.fsm().sendEvent("leave");
  EXPECT_EQ(s.color("/Panel"), Color(1, 0, 0, 1));
  EXPECT_EQ(s.color("/Panel/A"), Color(1, 0, 0, 1));  // the parent's colour from entry
  EXPECT_EQ(s.color("/Panel/B"), Color::white());     // inactive: left as it is
}

TEST(UiGraphicSetColorPlus, EveryFrameFollowsABoundVariableAndNeverFinishes) {
  auto action = R"({"type": "UiGraphicSetColorPlus", "alpha": {"var": "a"}, "everyFrame": true})";
  auto loaded = loadSceneText(R"({"objects": [{"name": "Panel", "components": [
      {"type": "Image"}, {"type": "Fsm", "start": "Run", "variables": {"a": {"float": 1}},
       "states": {"Run": {"actions": [)" + std::string(action) + R"(]}}}]}]})",
                              "vars.json", allTypes());
  ASSERT_TRUE(loaded) << loaded.error();
  // loaded still owns the scene here, so it must outlive both references.
  Scene& scene = **loaded;
  Fsm& fsm = *findFsm(*scene.findByPath("/Panel"), "FSM");
  for (int f = 0; f < 3; ++f) {
    // Set before the frame, so the same frame must show it. 0, 0.25 and 0.5 are exact in binary,
    // which lets the check use equality.
    ASSERT_TRUE(fsm.variables().find("a")->set(Value(f * 0.25f)));
    scene.runFrame(f, f * 0.1, 0.1);
    EXPECT_EQ(scene.findByPath("/Panel")->getComponent<Image>()->color.a, f * 0.25f);
  }
  EXPECT_EQ(fsm.currentStateName(), "Run");
}

TEST(AudioFade, LinearHalfwayAtOneSecondAndExactlyOnTheTargetOneUpdateAfterTwo) {
  PanelScene s(R"({"type": "AudioFade", "fadeTo": 1, "time": 2, "finishEvent": "ended"})");
  ASSERT_TRUE(s.scene);
  s.source().setVolume(0);
  auto log = std::make_shared<CaptureSink>();
  engineLog().addSink(log);
  s.fsm().sendEvent("run");
  // 0.125 is exact in binary, so eight steps add up to precisely 1 s and sixteen to 2 s. The fade
  // ends only once its elapsed time is beyond 2 s, so the seventeenth step finishes it.
  for (int i = 0; i < 8; ++i) s.step(0.125);  // 1 s
  EXPECT_NEAR(s.source().volume(), 0.5f, 1e-5);
  EXPECT_TRUE(log->contains("0.5"));
  for (int i = 0; i < 8; ++i) s.step(0.125);  // 2 s: not yet over
  EXPECT_EQ(s.fsm().currentStateName(), "Run");
  s.step(0.125);
  EXPECT_EQ(s.source().volume(), 1.0f);
  EXPECT_EQ(s.fsm().currentStateName(), "Ended");
  // The engine log outlives this test; a sink left in place would go on collecting later tests'
  // messages.
  engineLog().removeSink(log);
}

TEST(AudioFade, EaseInOutAndRealTimeWhilePaused) {
  struct Case {
    const char* params;
    float timeScale;
    float want;  // volume after 0.5 s of a 2 s fade from 0 to 1
  };
  // After 0.5 s of 2 s, p = 0.25: the ease gives 3 * 0.0625 - 2 * 0.015625 = 0.15625, the linear
  // fade 0.25. At time scale 0 scene time stands still, so the fade moves only with realTime.
  // fadeTo is left out, so its default of 1 applies.
  const Case cases[] = {
      {R"("mode": "EaseInOut")", 1, 0.15625f},  // 3 p^2 - 2 p^3 at p = 0.25
      {R"("realTime": true)", 0, 0.25f},
      {R"("realTime": false)", 0, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.params);
    PanelScene s(std::string(R"({"type": "AudioFade", "time": 2, )") + c.params + "}");
    ASSERT_TRUE(s.scene);
    s.source().setVolume(0);
    s.scene->time().setTimeScale(c.timeScale);
    s.fsm().sendEvent("run");
    for (int i = 0; i < 4; ++i) s.step(0.125);
    EXPECT_NEAR(s.source().volume(), c.want, 1e-5);
  }
}

// A target inside the source's own 0..1 range, where its clamp cannot hide an overshoot:
// the last update, past the end of the fade, lands exactly on it, in both directions.
TEST(AudioFade, TheLastUpdateLandsExactlyOnATargetBetweenZeroAndOne) {
  struct Case {
    const char* params;
    float from;
    float to;
  };
  const Case cases[] = {
      {R"("fadeTo": 0.6)", 0, 0.6f},
      {R"("fadeTo": 0.25)", 1, 0.25f},
      {R"("fadeTo": 0.6, "mode": "EaseInOut")", 0, 0.6f},
      {R"("fadeTo": 0.25, "mode": "EaseInOut")", 1, 0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.params);
    PanelScene s(std::string(R"({"type": "AudioFade", "time": 1, )") + c.params + "}");
    ASSERT_TRUE(s.scene);
    s.source().setVolume(c.from);
    s.fsm().sendEvent("run");
    // The third update is at 0.9 s, the fourth at 1.2 s. Without a limit on progress, the linear
    // fades would end at 0.6 * 1.2 = 0.72 and 1 - 0.75 * 1.2 = 0.1, both valid volumes, and the
    // eased one to 0.6 would fall short at about 0.52.
    for (int i = 0; i < 4; ++i) s.step(0.3);  // 1.2 s of a 1 s fade
    EXPECT_EQ(s.source().volume(), c.to);
    EXPECT_EQ(s.fsm().currentStateName(), "Done");
  }
}

TEST(AudioFade, WithoutAnAudioSourceWarnsAndFinishes) {
  // /Panel/A has an Image but no AudioSource; "sceneObject" points the action there instead of at
  // the machine's own object. Done is reached without a step, so a missing source does not hold
  // the machine in Run.
  PanelScene s(R"({"type": "AudioFade", "sceneObject": "/Panel/A"})");
  ASSERT_TRUE(s.scene);
  s.fsm().sendEvent("run");
  EXPECT_EQ(s.fsm().currentStateName(), "Done");
}

}  // namespace
}  // namespace adv
