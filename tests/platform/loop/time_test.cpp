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
