// Debug lines expire by scaled time and are listed in state dumps.
#include <gtest/gtest.h>

#include <limits>

#include "platform/scene_files/scene_dump.h"
#include "platform/debug/debug_lines.h"
#include "platform/log/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/register_types.h"

namespace adv {
namespace {

// Runs a scene on a fixed clock, so that expiry can be worked out by hand: frame n runs at time n
// / 10 with a step of 0.1.
struct LineWorld {
  DebugLines& lines() { return scene.service<DebugLines>(); }
  void step() {
    scene.runFrame(frame, frame / 10.0, 0.1);
    ++frame;
  }
  // Draws from a component's update, as the engine's users do.
  Scene scene;
  // The number of the next frame to run, not of the last one; after the first step it is 1.
  int64_t frame = 0;
};

// The three lines are drawn at time 0 and fall away in order of duration: the first is gone at
// 0.1, the second outlasts 0.2 and is gone at 0.3, the third stays.
TEST(DebugLines, ALineShowsForItsLifetimeOfScaledTime) {
  LineWorld w;
  w.step();                                                       // frame 0 at time 0
  w.lines().drawLine({0, 0, 0}, {1, 0, 0}, {1, 0, 0, 1}, 0);      // this frame only
  w.lines().drawLine({0, 0, 0}, {0, 1, 0}, {0, 1, 0, 1}, 0.25f);  // until time 0.25
  w.lines().drawLine({0, 0, 0}, {0, 0, 1}, {0, 0, 1, 1}, 500);
  EXPECT_EQ(w.lines().lines().size(), 3u);
  w.step();  // time 0.1
  EXPECT_EQ(w.lines().lines().size(), 2u);
  w.step();  // time 0.2
  EXPECT_EQ(w.lines().lines().size(), 2u);
  w.step();  // time 0.3
  ASSERT_EQ(w.lines().lines().size(), 1u);
  // The end point identifies the survivor, as each line was drawn along a different axis.
  EXPECT_EQ(w.lines().lines()[0].end, (Vector3{0, 0, 1}));

  // Paused, nothing expires; a one-frame line still goes with its frame.
  w.scene.time().setTimeScale(0);
  // At scale 0 the scaled time stands still, so even 0.01 is never used up over five frames.
  // Together with the long line that makes two.
  w.lines().drawLine({0, 0, 0}, {2, 0, 0}, {1, 1, 1, 1}, 0.01f);
  for (int i = 0; i < 5; ++i) w.step();
  EXPECT_EQ(w.lines().lines().size(), 2u);
  // With no duration given, the line lasts for one frame, as with a duration of 0.
  w.lines().drawLine({0, 0, 0}, {3, 0, 0}, {1, 1, 1, 1});
  EXPECT_EQ(w.lines().lines().size(), 3u);
  w.step();
  EXPECT_EQ(w.lines().lines().size(), 2u);
}

TEST(DebugLines, RefusesPointsThatAreNotFiniteAndDumpsTheLinesShowing) {
  // Declared before the scene, which is given a pointer to it, so that the registry is destroyed
  // after the scene.
  TypeRegistry types;
  registerPlatformTypes(types);
  LineWorld w;
  w.scene.setTypes(&types);
  w.step();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  {
    ScopedLogCapture log;
    EXPECT_FALSE(w.lines().drawLine({nan, 0, 0}, {1, 0, 0}, {1, 0, 0, 1}, 1));
    EXPECT_FALSE(w.lines().drawLine({0, 0, 0}, {1, 0, 0}, {1, 0, 0, 1},
                                    std::numeric_limits<float>::infinity()));
    // One log entry for each refused call: one for the NaN coordinate, one for the infinite
    // duration.
    EXPECT_EQ(log->entries.size(), 2u);
  }
  EXPECT_TRUE(w.lines().lines().empty());
  w.lines().drawLine({0, 1, 2}, {3, 4, 5}, {1, 0, 0, 1}, 500);
  w.step();
  auto dump = dumpScene(w.scene, types);
  ASSERT_TRUE(dump.contains("debugLines"));
  auto& lines = dump["debugLines"];
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["start"], nlohmann::ordered_json({0, 1, 2}));
  EXPECT_EQ(lines[0]["end"], nlohmann::ordered_json({3, 4, 5}));
  EXPECT_EQ(lines[0]["color"], nlohmann::ordered_json({1, 0, 0, 1}));
  EXPECT_EQ(lines[0]["duration"], 500);
  // Drawn at time 0 and dumped after the frame at 0.1, so 500 - 0.1 is left, while the duration is
  // still listed as given.
  EXPECT_NEAR(lines[0]["remaining"].get<double>(), 499.9, 1e-3);
}

}  // namespace
}  // namespace adv
