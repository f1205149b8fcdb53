// The colour tween actions: the argument table they pass, waiting for the tween, leaving
// at once, loops, stale callbacks, and the fixed tween of DelayedTint.
#include <gtest/gtest.h>

#include "bridge/actions/tween_color_actions.h"
#include "bridge/delayed_tint.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/tween/tweener.h"
#include "tests/bridge/actions/bridge_action_kit.h"

namespace adv {
namespace {

using testkit::fsmAt;
using testkit::loadBridgeScene;

// /Gone is an object to destroy. /Door carries a black sprite and a state machine whose state "Run" holds `action`; "run"
// enters it, "leave" goes back to "Idle", FINISHED goes to "Done" and "done" to "Sent".
struct ActionScene {
  explicit ActionScene(const std::string& action)
      : scene(loadBridgeScene(R"({"objects": [{"name": "Gone"}, {"name": "Door", "components": [
          {"type": "SpriteRenderer", "color": [0, 0, 0, 1]},
          {"type": "Fsm", "start": "Idle",
           "states": {"Idle": {}, "Run": {"actions": [)" + action + R"(],
                                          "transitions": {"FINISHED": "Done", "done": "Sent"}},
                      "Done": {}, "Sent": {}},
           "globalTransitions": {"run": "Run", "leave": "Idle"}}]}]})")) {
    if (scene) step();
  }
  void step(double dt = 0.1) {
    now += dt;
    scene->runFrame(frame++, now, dt);
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) step();
  }
  void send(const char* event) { fsmAt(*scene, "/Door")->sendEvent(event); }
  std::string state() { return fsmAt(*scene, "/Door")->currentStateName(); }
  Color color() { return scene->findByPath("/Door")->getComponent<SpriteRenderer>()->color; }
  int tweens() { return scene->service<Tweener>().count(); }

  std::unique_ptr<Scene> scene;
  int64_t frame = 0;
  double now = 0;
};

TEST(TweenColorActions, ArgumentTableTakesSpeedOrTime) {
  struct Case {
    FsmFloat time, speed;
    const char* key;
    float value;
  };
  const Case cases[] = {{{}, {}, "time", 1}, {2.0f, {}, "time", 2}, {2.0f, 3.0f, "speed", 3}};
  for (const Case& c : cases) {
    TweenColorTo a;
    a.time = c.time;
    a.speed = c.speed;
    a.goalColor = Color(1, 0, 0, 1);
    ValueRecord t = a.arguments();
    SCOPED_TRACE(c.key);
    EXPECT_EQ(t.find("time") != nullptr, std::string(c.key) == "time");
    EXPECT_EQ(t.find("speed") != nullptr, std::string(c.key) == "speed");
    EXPECT_EQ(*t.find(c.key), Value(c.value));
    EXPECT_EQ(*t.find("oncomplete"), Value(u"TweenOnComplete"));
    EXPECT_EQ(*t.find("color"), Value(Color(1, 0, 0, 1)));
  }
}

TEST(TweenColorActions, ColorToWaitsForItsTweenThenFinishesWithItsEvent) {
  ActionScene s(R"({"type": "TweenColorTo", "goalColor": [1, 1, 1, 1], "time": 0.5})");
  ASSERT_TRUE(s.scene);
  s.send("run");
  s.steps(3);
  EXPECT_EQ(s.state(), "Run");
  EXPECT_GT(s.color().r, 0.0f);
  s.steps(3);
  EXPECT_EQ(s.state(), "Done");
  EXPECT_EQ(s.color(), Color::white());

  ActionScene e(R"({"type": "TweenFadeTo", "goalAlpha": 0, "time": 0.5, "finishEvent": "done"})");
  e.send("run");
  e.steps(6);
  EXPECT_EQ(e.state(), "Sent");
  EXPECT_EQ(e.color(), Color(0, 0, 0, 0));
}

TEST(TweenColorActions, ColorToAvoidLeavesAtOnceAndItsTweenStopsOnExit) {
  ActionScene s(R"({"type": "TweenColorToAvoid", "goalColor": [1, 1, 1, 1], "time": 0.5})");
  ASSERT_TRUE(s.scene);
  s.send("run");
  EXPECT_EQ(s.state(), "Done");
  EXPECT_EQ(s.tweens(), 0);
  s.steps(6);
  EXPECT_EQ(s.color(), Color::black());

  ActionScene kept(R"({"type": "TweenColorToAvoid", "goalColor": [1, 1, 1, 1], "time": 0.5,
                       "stopOnExit": false})");
  kept.send("run");
  kept.steps(6);
  EXPECT_EQ(kept.color(), Color::white());
}

TEST(TweenColorActions, LoopingTweenFinishesAfterTheFirstPassOnlyWithoutLoopDontFinish) {
  for (bool dontFinish : {true, false}) {
    SCOPED_TRACE(dontFinish);
    ActionScene s(std::string(R"({"type": "TweenColorTo", "goalColor": [1, 1, 1, 1], "time": 0.5,
                                  "loopType": "pingPong", "loopDontFinish": )") +
                  (dontFinish ? "true" : "false") + "}");
    ASSERT_TRUE(s.scene);
    s.send("run");
    s.steps(6);
    EXPECT_EQ(s.state(), dontFinish ? "Run" : "Done");
    EXPECT_EQ(s.tweens(), dontFinish ? 1 : 0);  // leaving the state stopped it
  }
}

TEST(TweenColorActions, CallbacksOfAnEarlierTweenAreIgnoredById) {
  ActionScene s(R"({"type": "TweenColorTo", "goalColor": [1, 1, 1, 1], "time": 1,
                    "stopOnExit": false})");
  ASSERT_TRUE(s.scene);
  s.send("run");
  s.steps(5);
  s.send("leave");
  s.send("run");  // a second tween, 0.5 s behind the first, which keeps running
  s.steps(6);
  EXPECT_EQ(s.state(), "Run");  // the first one completed: not this entry's id
  s.steps(5);
  EXPECT_EQ(s.state(), "Done");
}

TEST(TweenColorActions, WithoutTargetNothingStartsAndTheActionWaits) {
  ActionScene s(R"({"type": "TweenColorTo", "target": "/Gone", "goalColor": [1, 1, 1, 1]})");
  ASSERT_TRUE(s.scene);
  s.scene->findByPath("/Gone")->destroy();
  s.step();
  s.send("run");
  s.steps(20);
  EXPECT_EQ(s.state(), "Run");
  EXPECT_EQ(s.tweens(), 0);
}

TEST(DelayedTint, TurnsRedOverFourTenthsAfterOneSecond) {
  auto scene = loadBridgeScene(R"({"objects": [{"name": "Lamp", "components": [
      {"type": "SpriteRenderer"}, {"type": "TestTweenColor"}]}]})");
  ASSERT_TRUE(scene);
  auto* sprite = scene->findByPath("/Lamp")->getComponent<SpriteRenderer>();
  const double dt = 0.1;
  auto at = [&](int frame) {
    scene->runFrame(frame, frame * dt, dt);
    return sprite->color;
  };
  // Frame f ends at f / 10 s; the first frame's time counts, so the delay is over at frame 9.
  for (int f = 0; f < 9; ++f) at(f);
  EXPECT_NEAR(at(9).g, 1.0f, 1e-5);
  at(10);
  at(11);
  EXPECT_NEAR(at(12).g, 0.25f, 1e-4);
  EXPECT_EQ(at(13), Color(1, 0, 0, 1));
}

}  // namespace
}  // namespace adv
