#include <gtest/gtest.h>

#include <cmath>

#include "platform/loop/routine.h"
#include "platform/scene/scene.h"
#include "tests/platform/scene/probe.h"

namespace adv {
namespace {

using testkit::runFrames;

constexpr int64_t kNotResumed = -100;

// Waits once, beginning in its first run (or, with `beginEarly`, when it is first
// enabled, before any frame has run), and records the frame at which the wait is over.
struct Waiter : Component {
  ADV_COMPONENT(Waiter, "Waiter")
  Waiter(float s, bool real, bool early = false) : seconds(s), realTime(real), beginEarly(early) {}
  float seconds;
  bool realTime;
  bool beginEarly;
  int64_t resumedAt = kNotResumed;

  void onEnable() override {
    if (beginEarly) begin();
  }
  void onStart() override {
    if (!beginEarly) begin();
  }
  // One routine per kind of wait: clang 14 crashes splitting a coroutine that awaits two
  // kinds of awaiter in the branches of one if.
  void begin() { startRoutine(realTime ? waitReal() : waitScaled()); }
  Routine waitScaled() {
    co_await WaitSeconds{seconds};
    resumedAt = scene().time().frameCount();
  }
  Routine waitReal() {
    co_await WaitRealSeconds{seconds};
    resumedAt = scene().time().frameCount();
  }
};

struct Case {
  float seconds;
  double frameTime;
  float timeScale;
  int64_t resumesAt;
};

// A timed wait that begins at frame 0 is over at the first frame whose scaled time
// (frame x frame time x scale) reaches its length.
TEST(RoutineTiming, ScaledWaitResumesAtTheFrameItsTimeIsReached) {
  const Case cases[] = {
      {0.05f, 1.0 / 60, 1, 3},    {1.0f, 1.0 / 60, 1, 60},     {0.3f, 0.1, 1, 3},
      {0.6f, 0.2, 1, 3},          {0.25f, 0.1, 1, 3},          {0.1f, 0.1, 1, 1},
      {0.7f, 0.1, 1, 7},          {1.0f, 1.0 / 60, 0.5f, 120}, {0.5f, 0.1, 2, 3},
      {2.0f, 1.0 / 30, 1.5f, 40}, {0.0f, 1.0 / 60, 1, 1},  // no length: the next frame
      {-1.0f, 1.0 / 60, 1, 1},    {NAN, 1.0 / 60, 1, 1},
  };
  for (const Case& c : cases) {
    Scene scene;
    ASSERT_TRUE(scene.time().setTimeScale(c.timeScale));
    auto* w = scene.createObject("W")->addComponent<Waiter>(c.seconds, false);
    runFrames(scene, 0, 200, c.frameTime);
    EXPECT_EQ(w->resumedAt, c.resumesAt)
        << c.seconds << " s at frame time " << c.frameTime << ", scale " << c.timeScale;
  }
}

TEST(RoutineTiming, WaitBegunBeforeTheFirstFrameCountsFromFrameZero) {
  // Scaled time is 0 until frame 1, so a wait begun before frame 0 ends when one begun at
  // frame 0 would.
  for (bool real : {false, true}) {
    Scene scene;
    auto* w = scene.createObject("W")->addComponent<Waiter>(0.05f, real, true);
    runFrames(scene, 0, 10);
    EXPECT_EQ(w->resumedAt, 3) << (real ? "real" : "scaled");
  }
}

TEST(RoutineTiming, ScaleInForceWhenTheWaitBeginsDecides) {
  struct Change {
    float before, after;
    int64_t resumesAt;
  };
  for (const Change& c : {Change{1, 0, 60}, Change{0.5f, 2, 120}, Change{1, 4, 60}}) {
    Scene scene;
    ASSERT_TRUE(scene.time().setTimeScale(c.before));
    auto* w = scene.createObject("W")->addComponent<Waiter>(1.0f, false);
    runFrames(scene, 0, 10);
    ASSERT_TRUE(scene.time().setTimeScale(c.after));
    runFrames(scene, 10, 190);
    EXPECT_EQ(w->resumedAt, c.resumesAt) << c.before << " then " << c.after;
  }
}

TEST(RoutineTiming, ScaleZeroWhenTheWaitBeginsWaitsForever) {
  Scene scene;
  ASSERT_TRUE(scene.time().setTimeScale(0));
  auto* w = scene.createObject("W")->addComponent<Waiter>(0.1f, false);
  runFrames(scene, 0, 30);
  ASSERT_TRUE(scene.time().setTimeScale(1));
  runFrames(scene, 30, 300);
  EXPECT_EQ(w->resumedAt, kNotResumed);
  EXPECT_EQ(scene.routines().countFor(*w), 1u);
}

// A paused clock holds a scaled wait where it is, whatever the scale, and the wait goes on
// from there once the clock runs again; a real-time wait runs through the pause.
TEST(RoutineTiming, APausedClockHoldsScaledWaitsWhereTheyAre) {
  for (bool real : {false, true}) {
    Scene scene;
    auto* w = scene.createObject("W")->addComponent<Waiter>(1.0f, real);
    runFrames(scene, 0, 30);
    scene.time().setPaused(true);
    runFrames(scene, 30, 60);
    EXPECT_EQ(w->resumedAt, real ? 60 : kNotResumed);
    EXPECT_EQ(scene.time().deltaTime(), 0.0f);
    scene.time().setPaused(false);
    runFrames(scene, 90, 100);
    EXPECT_EQ(w->resumedAt, real ? 60 : 120) << (real ? "real" : "scaled");
  }
}

TEST(RoutineTiming, RealTimeWaitIgnoresTheScale) {
  for (float scale : {0.0f, 0.25f, 1.0f, 3.0f}) {
    Scene scene;
    ASSERT_TRUE(scene.time().setTimeScale(scale));
    auto* w = scene.createObject("W")->addComponent<Waiter>(0.5f, true);
    runFrames(scene, 0, 20, 0.1);
    EXPECT_EQ(w->resumedAt, 5) << "scale " << scale;
  }
}

}  // namespace
}  // namespace adv
