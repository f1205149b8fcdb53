// The walk fed to the animator: speed, four-way facing and footsteps of a player walking a
// real navigation mesh.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/animator/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "tests/world/world_scene_kit.h"
#include "world/facing.h"
#include "world/nav_speed_animator.h"

namespace adv {
namespace {

// Headings run from +z towards +x: (0, 0, 1) is 0 degrees, (1, 0, 0) is 90 and (-1, 0, 0) is 270.
// A range includes its lower bound and excludes its upper one, so 45 is already code 1 and 225
// already code 3.
TEST(Facing, HeadingsMapToFourCodesEachRangeIncludingItsStart) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    Vector3 velocity;
    int code;
  };
  const Case byVelocity[] = {
      {{0, 0, 1}, 2},   {{1, 0, 0}, 1}, {{0, 0, -1}, 0},
      {{-1, 0, 0}, 3},  {{1, 0, 1}, 1},  // exactly 45 in single precision
      {{-1, 0, -1}, 3},                  // exactly 225
      {{0, 5, 1}, 2},                    // height does not turn the walker
  };
  for (const Case& c : byVelocity)
    EXPECT_EQ(facingCode(headingDegrees(c.velocity)), c.code)
        << c.velocity.x << ", " << c.velocity.y << ", " << c.velocity.z;
  // Compared exactly, because the diagonals sit on a range's start: a result rounded to just under
  // 45 would give code 2 instead of 1.
  EXPECT_EQ(headingDegrees({1, 0, 1}), 45.0f);
  EXPECT_EQ(headingDegrees({-1, 0, -1}), 225.0f);

  struct Heading {
    float degrees;
    int code;
  };
  // Both sides of each boundary. Code 2 spans the wrap, from 315 through 0 up to 45, and also
  // takes a NaN heading.
  const Heading byHeading[] = {{0, 2},   {44.99f, 2},  {45, 1},  {134.99f, 1},
                               {135, 0}, {224.99f, 0}, {225, 3}, {314.99f, 3},
                               {315, 2}, {359.9f, 2},  {nan, 2}};
  for (const Heading& h : byHeading) EXPECT_EQ(facingCode(h.degrees), h.code) << h.degrees;
}

// The clip loops and does not play on awake, so in these tests it sounds only once the walk starts
// it and falls silent only when the walk stops it.
const std::string kWalker = testkit::groundScene(R"(
  {"name": "Player", "position": [0, 0, 0],
   "components": [
     {"type": "NavMeshAgent", "speed": 3, "acceleration": 30},
     {"type": "AudioSource", "clip": "step", "loop": true, "playOnAwake": false},
     {"type": "Animator", "controller": {"parameters": {
        "speed": {"float": 0}, "direction": {"int": 2}, "die": {"bool": false}},
        "states": [{"name": "Idle"}]}},
     {"type": "NavSpeedAnimator", "animator": "/Player"}]})");

struct Walker : testkit::LoadedScene {
  Walker() : LoadedScene(kWalker) { step(); }
  NavMeshAgent& agent() { return component<NavMeshAgent>("/Player"); }
  Animator& animator() { return component<Animator>("/Player"); }
  AudioSource& steps() { return component<AudioSource>("/Player"); }
  NavSpeedAnimator& walk() { return component<NavSpeedAnimator>("/Player"); }
};

TEST(NavSpeedAnimator, WalkingFeedsSpeedFacingAndFootstepsAndStandingKeepsTheFacing) {
  struct Case {
    Vector3 destination;
    int code;
  };
  // Each target is 6 units away, 2 seconds at speed 3. After 30 frames, half a second, the player
  // is still under way; 300 more leave ample time to arrive.
  const Case cases[] = {{{0, 0, 6}, 2}, {{6, 0, 0}, 1}, {{0, 0, -6}, 0}, {{-6, 0, 0}, 3}};
  for (const Case& c : cases) {
    // A new scene per case, so that no facing carries over from the previous walk.
    Walker w;
    ASSERT_TRUE(w.agent().setDestination(c.destination));
    w.step(30);
    EXPECT_EQ(w.walk().direction, c.code);
    EXPECT_EQ(w.animator().getInteger("direction"), c.code);
    EXPECT_GT(w.walk().speed(), 0.02f);
    EXPECT_EQ(w.animator().getFloat("speed"), w.walk().speed());
    EXPECT_EQ(w.walk().velocity, w.agent().velocity());
    EXPECT_TRUE(w.steps().isPlaying());

    w.step(300);  // arrived and standing
    EXPECT_EQ(w.walk().speed(), 0);
    EXPECT_EQ(w.animator().getFloat("speed"), 0);
    EXPECT_FALSE(w.steps().isPlaying());
    EXPECT_EQ(w.animator().getInteger("direction"), c.code);
  }
}

TEST(NavSpeedAnimator, WhileDeadTheFootstepsStaySilentButSpeedAndFacingAreWritten) {
  Walker w;
  // Set before the walk begins, so this covers footsteps that never start, not ones cut off
  // midway.
  w.animator().setBool("die", true);
  ASSERT_TRUE(w.agent().setDestination({6, 0, 0}));
  w.step(30);
  EXPECT_FALSE(w.steps().isPlaying());
  EXPECT_GT(w.animator().getFloat("speed"), 0.02f);
  EXPECT_EQ(w.animator().getInteger("direction"), 1);
}

TEST(NavSpeedAnimator, AForcedFacingFreezesTheUpdatesUntilContentSwitchesThemOn) {
  Walker w;
  ASSERT_TRUE(w.agent().setDestination({0, 0, 6}));
  w.step(30);
  const float speedThen = w.animator().getFloat("speed");
  ASSERT_GT(speedThen, 0.02f);
  ASSERT_TRUE(w.steps().isPlaying());
  // Writes the facing to the animator and clears `on`. The agent is not stopped and keeps walking
  // to its target.
  w.walk().setDirectionFource(3);
  EXPECT_FALSE(w.walk().on);
  w.step(300);  // arrives while frozen
  // Shows that the agent really has come to rest, so the old speed checked below is a frozen value
  // and not a current one.
  EXPECT_EQ(w.agent().velocity(), Vector3{});
  EXPECT_EQ(w.animator().getInteger("direction"), 3);
  EXPECT_EQ(w.animator().getFloat("speed"), speedThen);
  EXPECT_TRUE(w.steps().isPlaying());  // left as it was

  ASSERT_TRUE(testkit::allTypes().setField(w.walk(), "on", Value(true)));
  w.step();
  EXPECT_EQ(w.animator().getFloat("speed"), 0);
  EXPECT_FALSE(w.steps().isPlaying());
  EXPECT_EQ(w.animator().getInteger("direction"), 3);  // standing keeps the facing
  // The player stands near (0, 0, 6), so the way back to the origin runs along -z: heading 180,
  // code 0.
  ASSERT_TRUE(w.agent().setDestination({0, 0, 0}));
  w.step(30);
  EXPECT_EQ(w.animator().getInteger("direction"), 0);
}

TEST(NavSpeedAnimator, StopBringsTheWalkerToRestWhereItStands) {
  Walker w;
  ASSERT_TRUE(w.agent().setDestination({6, 0, 0}));
  w.step(30);
  const float x = w.agent().transform().position().x;
  ASSERT_GT(x, 1);
  ASSERT_TRUE(testkit::allTypes().call(w.walk(), "stop", {}));
  w.step(120);
  // Braking from speed 3 at 30 units per second squared takes 3 * 3 / (2 * 30) = 0.15 units,
  // within the tolerance. Without the stop, these 2 seconds would carry the player on to about x =
  // 6.
  EXPECT_NEAR(w.agent().transform().position().x, x, 0.3f);
  EXPECT_EQ(w.walk().speed(), 0);
  EXPECT_FALSE(w.steps().isPlaying());
}

TEST(NavSpeedAnimator, StopTakesTheWorldPositionInsideAParent) {
  std::string scene = kWalker;
  // A replaced length of 0 inserts the rig's opening in front of the player, which becomes its
  // child.
  scene.replace(scene.find(R"({"name": "Player")"), 0,
                R"({"name": "Rig", "position": [1, 0, -2], "rotation": [0, 90, 0],
                    "scale": [2, 2, 2], "children": [)");
  // The 24 characters replaced are the whole searched text. The new text follows the player's
  // changed path and adds the brackets that close the rig.
  scene.replace(scene.find(R"("animator": "/Player"}]})"), 24, R"("animator": "/Rig/Player"}]}]})");
  testkit::LoadedScene w(scene);
  ASSERT_TRUE(w);
  w.step();
  auto& agent = w.component<NavMeshAgent>("/Rig/Player");
  ASSERT_TRUE(agent.setDestination({6, 0, 0}));
  w.step(30);
  ASSERT_TRUE(testkit::allTypes().call(w.component<NavSpeedAnimator>("/Rig/Player"), "stop", {}));
  // Read before another frame runs, so the agent has not moved since the stop. In this rig world x
  // is 1 + 2 * local z and world z is -2 - 2 * local x, so a local position used as the
  // destination would miss both checks.
  const Vector3 at = w.object("/Rig/Player").transform().position();
  ASSERT_GT(at.x, 2);
  EXPECT_NEAR(agent.destination().x, at.x, 1e-3f);
  EXPECT_NEAR(agent.destination().z, at.z, 1e-3f);
}

// The agent walks and has an audio source, yet speed stays 0 and no footsteps start: without an
// animator the whole update is skipped, not just the parameter writes.
TEST(NavSpeedAnimator, WithoutAnAnimatorNothingHappens) {
  Walker w;
  w.walk().animator = nullptr;
  ASSERT_TRUE(w.agent().setDestination({6, 0, 0}));
  w.step(30);
  EXPECT_EQ(w.walk().speed(), 0);
  EXPECT_FALSE(w.steps().isPlaying());
}

}  // namespace
}  // namespace adv
