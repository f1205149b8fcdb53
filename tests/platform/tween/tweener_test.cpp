// Tweens on scene objects: values at known times, easing, loops, callbacks by name, stopping,
// time scale, destroyed targets and refused argument tables.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/log/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/register_types.h"
#include "platform/scene/scene.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/tween/tweener.h"
#include "platform/ui/text.h"

namespace adv {
namespace {

// Records the tween callbacks it gets, with their parameter.
class CallbackLog : public Component {
  ADV_COMPONENT(CallbackLog, "CallbackLog")
 public:
  std::vector<std::string> calls;
  void Started(int p) { calls.push_back("start " + std::to_string(p)); }
  void Done(int p) { calls.push_back("done " + std::to_string(p)); }
  // Registers the two methods under the names that the tests pass as "onstart" and "oncomplete"; a
  // callback named in a table is looked up by such a name.
  static void reflect(TypeBuilder<CallbackLog>& type) {
    type.op("Started", &CallbackLog::Started, {"p"}).op("Done", &CallbackLog::Done, {"p"});
  }
};

const TypeRegistry& types() {
  // Built once, on first use, and kept until the program ends, so the pointer given to each scene
  // stays valid.
  static const TypeRegistry r = [] {
    TypeRegistry t;
    registerPlatformTypes(t);
    t.add<CallbackLog>();
    return t;
  }();
  return r;
}

// A scene with one root object, Door, that carries a sprite to tint and a callback log. Time moves
// only through step, so each test decides exactly when its frames fall.
struct TweenScene {
  TweenScene() {
    scene.setTypes(&types());
    object = scene.createObject("Door");
    sprite = object->addComponent<SpriteRenderer>();
    // Starting from black makes the red channel of a tween to white equal to its eased progress.
    sprite->color = Color::black();
    calls = object->addComponent<CallbackLog>();
    // Attached last, so the captured entries hold only what is logged once the objects are set up.
    engineLog().addSink(log);
  }
  // The engine log outlives this scene, so the sink has to be taken out again. This body runs
  // before the members are destroyed, so nothing logged while the scene is torn down reaches the
  // sink.
  ~TweenScene() { engineLog().removeSink(log); }
  Tweener& tweener() { return scene.service<Tweener>(); }
  // Runs one frame of `dt` seconds.
  void step(double dt) {
    // The clock moves first, so the frame sees the time at its end. Frame numbers start at 0.
    now += dt;
    scene.runFrame(frame++, now, dt);
  }
  Scene scene;
  SceneObject* object;
  SpriteRenderer* sprite;
  CallbackLog* calls;
  std::shared_ptr<CaptureSink> log = std::make_shared<CaptureSink>();
  int64_t frame = 0;
  double now = 0;
};

ValueRecord table(std::vector<std::pair<std::string, Value>> fields) {
  ValueRecord r;
  r.fields = std::move(fields);
  return r;
}

TEST(Tweener, ColourAtKnownTimesOfLinearAndEasedTweens) {
  struct Case {
    const char* ease;
    float at;  // seconds into a 1 s tween from black to white
    float red;
  };
  // Halfway through, the quadratic curves give 0.5 * 0.5 = 0.25 and 1 - 0.25 = 0.75, and the cubic
  // one gives 0.5 * 0.5 * 0.5 = 0.125.
  const Case cases[] = {{"linear", 0.25f, 0.25f},    {"linear", 0.5f, 0.5f},
                        {"quadraticIn", 0.5f, 0.25f}, {"quadraticOut", 0.5f, 0.75f},
                        {"cubicIn", 0.5f, 0.125f},    {"bounceOut", 1.0f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ease) + " at " + std::to_string(c.at));
    TweenScene s;
    ASSERT_TRUE(s.tweener().colorTo(
        *s.object, table({{"color", Color::white()}, {"time", 1.0f}, {"easetype", Value::text(c.ease)}})));
    // A single frame jumps straight to the sampled time, so the value can't depend on earlier
    // frames.
    s.step(c.at);
    EXPECT_NEAR(s.sprite->color.r, c.red, 1e-5);
    EXPECT_EQ(s.sprite->color.a, 1.0f);
  }
}

TEST(Tweener, EveryEasingStartsAndEndsOnItsEnds) {
  // The names come from the enum's own table, so an easing added there is tested without a change
  // here. The ends are compared exactly: a tween must land on its target with no rounding left
  // over.
  for (auto& [name, value] : EnumTraits<EaseType>::info().members) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ease(static_cast<EaseType>(value), 0), 0.0f);
    EXPECT_EQ(ease(static_cast<EaseType>(value), 1), 1.0f);
  }
  EXPECT_LT(ease(EaseType::backIn, 0.2f), 0.0f);  // overshoots: the curve is really the named one
}

TEST(Tweener, SpeedReplacesTimeAndDelayWaits) {
  TweenScene s;
  // Black to red is 1 colour unit: at 2 units per second the tween takes 0.5 s, after 0.5 s.
  ASSERT_TRUE(s.tweener().colorTo(
      *s.object, table({{"color", Color(1, 0, 0, 1)}, {"speed", 2.0f}, {"delay", 0.5f}})));
  // The delay is just used up and no tween time has passed, so the sprite is still black. Steps of
  // 0.5 and 0.25 are exact in binary, which puts the later end right on a frame.
  s.step(0.5);
  EXPECT_EQ(s.sprite->color.r, 0.0f);
  s.step(0.25);
  // 0.25 s into a 0.5 s tween is half way.
  EXPECT_NEAR(s.sprite->color.r, 0.5f, 1e-5);
  s.step(0.25);
  EXPECT_EQ(s.sprite->color.r, 1.0f);
  // A finished tween is dropped in the same frame that sets its final value.
  EXPECT_EQ(s.tweener().count(), 0);
}

TEST(Tweener, ColourFromFadeToAndChildren) {
  TweenScene s;
  SceneObject* child = s.scene.createObject("Label", s.object);
  auto* text = child->addComponent<Text>();
  text->color = Color(0, 0, 1, 1);
  child->setActive(false);  // inactive descendants are tinted too
  ASSERT_TRUE(s.tweener().fadeTo(*s.object, table({{"alpha", 0.0f}, {"includechildren", true}})));
  // The table gives no time, so the default of one second applies and 0.5 s leaves half the alpha.
  // The colour channels of both visuals must stay as they were.
  s.step(0.5);
  EXPECT_EQ(s.sprite->color, Color(0, 0, 0, 0.5f));
  EXPECT_EQ(text->color, Color(0, 0, 1, 0.5f));

  TweenScene f;
  ASSERT_TRUE(f.tweener().colorFrom(*f.object, table({{"color", Color::white()}, {"delay", 1.0f}})));
  EXPECT_EQ(f.sprite->color, Color::white());  // shown at once, while the delay runs
  // The first second uses up the delay; the next runs the tween back to the colour the sprite had
  // before the call.
  f.step(1.0);
  f.step(1.0);
  EXPECT_EQ(f.sprite->color, Color::black());
}

TEST(Tweener, MoveScaleAndRotateAtHalfTime) {
  struct Case {
    TweenKind kind;
    const char* key;
  };
  for (const Case& c : {Case{TweenKind::MoveTo, "position"}, Case{TweenKind::ScaleTo, "scale"},
                        Case{TweenKind::RotateTo, "rotation"}}) {
    SCOPED_TRACE(c.key);
    TweenScene s;
    Transform& tr = s.object->transform();
    ASSERT_TRUE(s.tweener().start(*s.object, c.kind, table({{c.key, Vector3(0, 0, 90)}, {"time", 2.0f}})));
    s.step(1.0);
    // Door has no parent, so its world position can be compared with the same numbers as a local
    // one.
    Vector3 got = c.kind == TweenKind::MoveTo   ? tr.position()
                  : c.kind == TweenKind::ScaleTo ? tr.localScale()
                                                 : tr.localEulerAngles();
    // Scale starts at 1, not 0: half way to (0, 0, 90) is (1 + 0) / 2 = 0.5 along x and (1 + 90) /
    // 2 = 45.5 along z.
    Vector3 want = c.kind == TweenKind::ScaleTo ? Vector3(0.5f, 0.5f, 45.5f) : Vector3(0, 0, 45);
    EXPECT_NEAR(got.x, want.x, 1e-3);
    EXPECT_NEAR(got.z, want.z, 1e-3);
  }
}

TEST(Tweener, CallbacksByNameWithTheirParameterAndPingPongPasses) {
  TweenScene s;
  ASSERT_TRUE(s.tweener().colorTo(
      *s.object, table({{"color", Color::white()}, {"looptype", Value::text("pingPong")},
                        {"onstart", u"Started"}, {"onstartparams", 7},
                        {"oncomplete", u"Done"}, {"oncompleteparams", 8}})));
  s.step(0.5);
  EXPECT_EQ(s.calls->calls, (std::vector<std::string>{"start 7"}));
  s.step(0.5);
  // At the exact end of a pass the sprite shows the end colour; the way back begins with the next
  // frame.
  EXPECT_EQ(s.sprite->color, Color::white());
  s.step(0.5);
  EXPECT_NEAR(s.sprite->color.r, 0.5f, 1e-5);  // running back
  s.step(0.5);
  EXPECT_EQ(s.sprite->color, Color::black());
  // The start callback runs once for the whole tween, while the completion callback runs at the
  // end of each pass, in both directions.
  EXPECT_EQ(s.calls->calls, (std::vector<std::string>{"start 7", "done 8", "done 8"}));
  // A looping tween has no last pass, so it still counts as running.
  EXPECT_EQ(s.tweener().count(), 1);
}

TEST(Tweener, StopsByTypeOrNameWithoutCallbacks) {
  TweenScene s;
  // The lambda must return void for ASSERT_TRUE to compile, and a failure in it leaves the lambda,
  // not the test.
  auto colour = [&](const char16_t* name) {
    ASSERT_TRUE(s.tweener().colorTo(
        *s.object, table({{"color", Color::white()}, {"name", name}, {"oncomplete", u"Done"}})));
  };
  colour(u"glow");
  colour(u"tint");
  ASSERT_TRUE(s.tweener().scaleTo(*s.object, table({{"scale", Vector3(2, 2, 2)}})));
  s.tweener().stopByName(*s.object, u"glow");
  // Counts are read after a frame, so they hold whether a stop removes the tween at once or during
  // the next update. Here "tint" and the scale tween remain.
  s.step(0.1);
  EXPECT_EQ(s.tweener().count(s.object), 2);
  // Stopping by type takes "tint", whatever its name, and leaves the scale tween.
  s.tweener().stop(*s.object, "color");
  s.step(0.1);
  EXPECT_EQ(s.tweener().count(s.object), 1);
  s.tweener().stop(*s.object);
  // Longer than the default second, so a colour tween that had survived would have finished and
  // logged "done".
  s.step(2.0);
  EXPECT_EQ(s.tweener().count(), 0);
  EXPECT_TRUE(s.calls->calls.empty());
}

TEST(Tweener, ScaledTimeUnlessIgnoreTimeScale) {
  for (bool ignore : {false, true}) {
    SCOPED_TRACE(ignore);
    TweenScene s;
    // Scaled time now stands still, while step still passes 0.5 s of real time to the frame.
    s.scene.time().setTimeScale(0);
    ASSERT_TRUE(s.tweener().colorTo(*s.object, table({{"color", Color::white()}, {"ignoretimescale", ignore}})));
    s.step(0.5);
    EXPECT_NEAR(s.sprite->color.r, ignore ? 0.5f : 0.0f, 1e-5);
  }
}

TEST(Tweener, DestroyedTargetEndsWithoutCallback) {
  TweenScene s;
  SceneObject* child = s.scene.createObject("Glow", s.object);
  child->addComponent<SpriteRenderer>();
  ASSERT_TRUE(s.tweener().colorTo(
      *s.object, table({{"color", Color::white()}, {"includechildren", true}, {"oncomplete", u"Done"}})));
  // The tween is already running on both sprites when the first of them goes, so it has to cope
  // with losing a visual midway.
  s.step(0.2);
  child->destroy();  // a visual goes first, then the target itself
  s.step(0.2);
  s.object->destroy();
  s.step(0.2);
  // Brings the total to 1.6 s, past the point where the tween would have completed.
  s.step(1.0);
  EXPECT_EQ(s.tweener().count(), 0);
}

TEST(Tweener, RefusedTablesWarnAndStartNothing) {
  struct Case {
    std::vector<std::pair<std::string, Value>> args;
    const char* warning;
  };
  // NaN makes every ordering comparison false, so a plain test for values below 0 would let it
  // through.
  const float nan = std::nanf("");
  // Each table has one fault and is otherwise usable, so the warning can be pinned to that
  // argument. The path /Door comes from the object that TweenScene creates.
  const Case cases[] = {
      {{{"color", Color::white()}, {"easetype", Value::text("wobbly")}},
       "warning: Tween on /Door not started: unknown EaseType \"wobbly\" in tween argument \"easetype\""},
      {{{"color", Color::white()}, {"looptype", Value::text("forever")}},
       "warning: Tween on /Door not started: unknown LoopType \"forever\" in tween argument \"looptype\""},
      {{{"color", Color::white()}, {"time", -1.0f}},
       "warning: Tween on /Door not started: tween argument \"time\" must be a finite number not below 0, not -1"},
      {{{"color", Color::white()}, {"time", nan}},
       "warning: Tween on /Door not started: tween argument \"time\" must be a finite number not below 0, not NaN"},
      {{{"color", Color::white()}, {"speed", 0.0f}},
       "warning: Tween on /Door not started: tween argument \"speed\" must be above 0, not 0"},
      {{{"color", Color(nan, 0, 0, 1)}},
       "warning: Tween on /Door not started: tween argument \"color\" must be a finite colour, not RGBA(NaN, 0, 0, 1)"},
      {{{"time", 1.0f}}, "warning: Tween on /Door not started: tween argument \"color\" is missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warning);
    TweenScene s;
    EXPECT_FALSE(s.tweener().colorTo(*s.object, table(c.args)));
    EXPECT_EQ(s.tweener().count(), 0);
    // Exactly one entry: a refusal is reported once. It is fatal because the checks below read
    // entries[0].
    ASSERT_EQ(s.log->entries.size(), 1u);
    EXPECT_EQ(s.log->entries[0].level, LogLevel::Warning);
    EXPECT_EQ(s.log->entries[0].text, c.warning);
  }
}

}  // namespace
}  // namespace adv
