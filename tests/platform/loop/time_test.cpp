#include "platform/loop/time.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/scene.h"

namespace adv {
namespace {

// Every frame has a delta of frame time x scale; scaled time advances by it from frame 1 on.
TEST(Time, DeltaOnEveryFrameScaledTimeFromFrameOne) {
  Scene scene;
  Time& t = scene.time();
  ASSERT_TRUE(t.setTimeScale(0.5f));
  scene.runFrame(0, 0.0, 0.1);
  EXPECT_EQ(t.frameCount(), 0);
  EXPECT_FLOAT_EQ(t.deltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(t.unscaledDeltaTime(), 0.1f);
  EXPECT_EQ(t.time(), 0.0f);
  scene.runFrame(1, 0.1, 0.1);
  EXPECT_FLOAT_EQ(t.time(), 0.05f);
  EXPECT_FLOAT_EQ(t.realtimeSinceStartup(), 0.1f);
  ASSERT_TRUE(t.setTimeScale(2));  // from the next frame on
  EXPECT_FLOAT_EQ(t.deltaTime(), 0.05f);
  scene.runFrame(2, 0.2, 0.1);
  EXPECT_FLOAT_EQ(t.deltaTime(), 0.2f);
  EXPECT_FLOAT_EQ(t.time(), 0.25f);
  EXPECT_FLOAT_EQ(t.fixedTime(), 0.24f);
}

// A frame far longer than the fixed step runs a bounded number of steps and drops the
// backlog, keeping the fixed clock's phase; the frame's own delta and time are not cut.
TEST(Time, OneFrameRunsAtMostItsShareOfFixedSteps) {
  struct Case {
    double frameTime;
    float scale;
  };
  for (Case c : {Case{1e9, 1}, Case{1.0 / 60, 1e30f}, Case{1, 1}}) {
    Time t;
    ASSERT_TRUE(t.setTimeScale(c.scale));
    t.beginFrame(0, 0, c.frameTime);
    t.beginFrame(1, c.frameTime, c.frameTime);
    int steps = 0;
    while (t.nextPhysicsStep() && steps <= Time::kMaxPhysicsStepsPerFrame) ++steps;
    EXPECT_EQ(steps, Time::kMaxPhysicsStepsPerFrame) << c.frameTime << " x " << c.scale;
    EXPECT_EQ(t.timeAsDouble(), c.frameTime * c.scale);
    // The next frame starts from the dropped backlog: a step is due only after a new delta
    // (where the clock can still tell 0.02 s apart).
    t.beginFrame(2, 2 * c.frameTime, 0.0);
    if (c.scale == 1) EXPECT_FALSE(t.nextPhysicsStep()) << c.frameTime;
  }
  // A frame within the share runs every step it owes.
  Time t;
  t.beginFrame(0, 0, 0.3);
  t.beginFrame(1, 0.3, 0.3);
  int steps = 0;
  while (t.nextPhysicsStep()) ++steps;
  EXPECT_EQ(steps, 15);
  EXPECT_NEAR(t.fixedTime(), 0.3f, 1e-6f);
}

TEST(Time, RefusesScalesThatAreNotAFiniteNonNegativeNumber) {
  Time t;
  for (float bad : {-1.0f, NAN, INFINITY, -0.001f}) {
    EXPECT_FALSE(t.setTimeScale(bad)) << bad;
    EXPECT_EQ(t.timeScale(), 1.0f);
  }
  EXPECT_TRUE(t.setTimeScale(0));
  EXPECT_EQ(t.timeScale(), 0.0f);
}

}  // namespace
}  // namespace adv
