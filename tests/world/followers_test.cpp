// The camera's dead-zone follow, the position follower, the velocity meter and the spinner,
// run in real scenes.
#include <gtest/gtest.h>

#include "tests/world/world_scene_kit.h"
#include "world/calculate_velocity.h"
#include "world/camera_follower.h"
#include "world/rotate.h"

namespace adv {
namespace {

const std::string kFollowing = R"({"objects": [
  {"name": "Player", "position": [0, 0, 0]},
  {"name": "Eye", "position": [0, 7, 0],
   "components": [{"type": "CameraFollower", "player": "/Player"}]},
  {"name": "Shadow", "position": [9, 9, 9], "components": [{"type": "Follower", "obj": "/Player"}]},
  {"name": "Meter", "components": [{"type": "CalculateVelocity"}]},
  {"name": "Spinner", "rotation": [0, 30, 0], "components": [{"type": "Rotate"}]}]})";

// The same components inside parents that are moved, rotated a quarter turn about the
// vertical axis and scaled, where local and world placement differ.
const std::string kParented = R"({"objects": [
  {"name": "Rig", "position": [4, 1, -2], "rotation": [0, 90, 0], "scale": [2, 2, 2],
   "children": [
     {"name": "Player", "position": [1, 0, 0.5]},
     {"name": "Meter", "components": [{"type": "CalculateVelocity"}]},
     {"name": "Spinner", "rotation": [0, 30, 0], "components": [{"type": "Rotate"}]}]},
  {"name": "Crane", "position": [-3, 2, 1], "rotation": [0, -90, 0], "scale": [0.5, 0.5, 0.5],
   "children": [
     {"name": "Eye", "position": [0, 14, 0],
      "components": [{"type": "CameraFollower", "player": "/Rig/Player"}]},
     {"name": "Shadow", "components": [{"type": "Follower", "obj": "/Rig/Player"}]}]}]})";

void expectNear(Vector3 at, Vector3 expected, const char* what) {
  EXPECT_NEAR(at.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(at.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(at.z, expected.z, 1e-4f) << what;
}

TEST(CameraFollower, StaysInsideItsDeadZoneAndOtherwiseMovesJustEnough) {
  struct Case {
    const char* what;
    Vector3 player;
    Vector3 camera;  // after one frame, from (0, 7, 0)
    const char* fields = "";
  };
  const Case cases[] = {
      {"0.5 right: inside", {0.5f, 3, 0}, {0, 7, 0}},
      {"1.0 right: on the edge", {1, 0, 0}, {0, 7, 0}},
      {"1.5 right", {1.5f, 0, 0}, {0.5f, 7, 0}},
      {"1.5 left", {-1.5f, 0, 0}, {-0.5f, 7, 0}},
      {"0.8 back: on the edge", {0, 0, 0.8f}, {0, 7, 0}},
      {"2 forward", {0, 0, -2}, {0, 7, -1.2f}},
      {"far beyond max x", {100, 0, 0}, {18.4f, 7, 0}},
      {"far below min z", {0, 0, -50}, {0, 7, -9.7f}},
      {"with an offset", {0, 0, 0}, {2, 7, 0}, R"("offSet": [3, 5, 0])"},
      {"a minimum above its maximum wins",
       {0, 0, 0},
       {4, 7, 2.2f},
       R"("min": [5, 0, 3], "max": [2, 0, 1])"},
  };
  for (const Case& c : cases) {
    std::string scene = kFollowing;
    if (*c.fields)
      scene.replace(scene.find(R"("player": "/Player")"), 19,
                    std::string(R"("player": "/Player", )") + c.fields);
    testkit::LoadedScene run(scene);
    ASSERT_TRUE(run) << c.what;
    run.object("/Player").transform().setPosition(c.player);
    run.step();
    Vector3 at = run.object("/Eye").transform().position();
    EXPECT_NEAR(at.x, c.camera.x, 1e-4f) << c.what;
    EXPECT_EQ(at.y, 7) << c.what;
    EXPECT_NEAR(at.z, c.camera.z, 1e-4f) << c.what;
  }
}

TEST(CameraFollower, CatchesUpOnAWalkBeyondItsBoundsAndStopsWhenThePlayerIsGone) {
  testkit::LoadedScene run(kFollowing);
  for (float x = 0; x <= 30; x += 0.25f) {
    run.object("/Player").transform().setPosition({x, 0, 0});
    run.step();
  }
  EXPECT_NEAR(run.object("/Eye").transform().position().x, 18.4f, 1e-4f);
  run.object("/Player").destroy();
  run.step(2);
  EXPECT_NEAR(run.object("/Eye").transform().position().x, 18.4f, 1e-4f);
}

TEST(CameraFollower, FollowsTheWorldPositionsOfPlayerAndCamera) {
  // The player stands at (5, 1, -4) in the world, the camera at (-3, 9, 1): the camera
  // moves to the dead zone's edge in x and z, at its own world height.
  testkit::LoadedScene run(kParented);
  ASSERT_TRUE(run);
  expectNear(run.object("/Rig/Player").transform().position(), {5, 1, -4}, "player");
  run.step();
  expectNear(run.object("/Crane/Eye").transform().position(), {4, 9, -3.2f}, "camera");
}

TEST(Follower, SitsOnTheFollowedWorldPosition) {
  testkit::LoadedScene run(kFollowing);
  run.object("/Player").transform().setPosition({1, 2, 3});
  run.step();
  EXPECT_EQ(run.object("/Shadow").transform().position(), (Vector3{1, 2, 3}));
  run.object("/Player").destroy();
  run.step(2);
  EXPECT_EQ(run.object("/Shadow").transform().position(), (Vector3{1, 2, 3}));
}

TEST(Follower, CopiesTheWorldPositionAcrossParents) {
  testkit::LoadedScene run(kParented);
  run.step();
  expectNear(run.object("/Crane/Shadow").transform().position(), {5, 1, -4}, "shadow");
}

TEST(CalculateVelocity, MeasuresTheLastFrameAndKeepsItWhileTimeStands) {
  testkit::LoadedScene run(kFollowing);
  run.step();  // starts at the origin
  auto& meter = run.component<CalculateVelocity>("/Meter");
  for (int i = 1; i <= 3; ++i) {
    run.object("/Meter").transform().setPosition({0.1f * i, 0, -0.05f * i});
    run.step();
  }
  EXPECT_NEAR(meter.velocity.x, 6, 1e-3f);
  EXPECT_NEAR(meter.velocity.z, -3, 1e-3f);

  run.scene->time().setTimeScale(0);
  run.object("/Meter").transform().setPosition({5, 0, 0});
  run.step();
  EXPECT_NEAR(meter.velocity.x, 6, 1e-3f);
  run.scene->time().setTimeScale(1);
  run.step();  // standing still since the paused frame
  EXPECT_EQ(meter.velocity, Vector3{});
}

TEST(CalculateVelocity, MeasuresWorldMotion) {
  // 0.1 along the parent's x each frame is 0.2 along the world's -z: 12 units a second.
  testkit::LoadedScene run(kParented);
  run.step();
  auto& meter = run.component<CalculateVelocity>("/Rig/Meter");
  for (int i = 1; i <= 3; ++i) {
    run.object("/Rig/Meter").transform().setLocalPosition({0.1f * i, 0, 0});
    run.step();
  }
  EXPECT_NEAR(meter.velocity.x, 0, 1e-3f);
  EXPECT_NEAR(meter.velocity.y, 0, 1e-3f);
  EXPECT_NEAR(meter.velocity.z, -12, 1e-3f);
}

TEST(Rotate, TurnsAHundredDegreesPerSecondAboutTheVerticalAxis) {
  testkit::LoadedScene run(kFollowing);
  run.step(150);  // 2.5 seconds
  auto& spinner = run.component<Rotate>("/Spinner");
  EXPECT_NEAR(spinner.angles().y, 30 + 250, 1e-2f);
  EXPECT_NEAR(run.object("/Spinner").transform().eulerAngles().y, 280, 1e-2f);
  run.step(150);
  EXPECT_NEAR(spinner.angles().y, 530, 1e-2f);  // not wrapped
  EXPECT_NEAR(run.object("/Spinner").transform().eulerAngles().y, 170, 1e-2f);
}

TEST(Rotate, TurnsInScaledGameTimeFromItsWorldAngles) {
  // Under a parent turned 90 degrees the spinner starts at 120 in the world; at half speed
  // 2.5 seconds turn it by 125.
  testkit::LoadedScene run(kParented);
  run.scene->time().setTimeScale(0.5f);
  run.step(150);  // 2.5 seconds, at half speed
  auto& spinner = run.component<Rotate>("/Rig/Spinner");
  EXPECT_NEAR(spinner.angles().y, 120 + 125, 1e-2f);
  EXPECT_NEAR(run.object("/Rig/Spinner").transform().eulerAngles().y, 245, 1e-2f);
}

}  // namespace
}  // namespace adv
