// The click probe: a press over a hit sends the player to the hit point minus `origin`,
// draws a red line for the frame and logs both points; held buttons and misses do nothing.
#include <gtest/gtest.h>

#include <string>

#include "platform/debug/debug_lines.h"
#include "platform/log/log.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "tests/support/loaded_scene.h"
#include "world/probes/click_to_walk_probe.h"

namespace adv {
namespace {

using testkit::LoadedScene;

// A camera looking down +z through (3, 0); a wall whose near face is at z = 2 fills the
// screen's centre, behind a pane on the "Ignore Raycast" layer that the probe sees through;
// the player stands on a walkable floor.
constexpr const char* kProbeScene = R"({
  "navigation": {"box": [-10, -10, 10, 10]},
  "objects": [
    {"name": "Camera", "tag": "MainCamera", "position": [3, 0, -10],
     "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 5}]},
    {"name": "Wall", "position": [3, 0, 2.5],
     "components": [{"type": "BoxCollider", "size": [1, 1, 1]}]},
    {"name": "Pane", "layer": "Ignore Raycast", "position": [3, 0, 0],
     "components": [{"type": "BoxCollider", "size": [1, 1, 1]}]},
    {"name": "Player", "position": [0, 0, 0], "components": [{"type": "NavMeshAgent"}]},
    {"name": "Probe", "components": [{"type": "RayTest", "navPlayer": "/Player",
                                      "theCamera": "/Camera", "origin": [1, 0, 0]}]}]})";

void press(Input& input) {
  input.setMousePosition({800, 450});
  input.pressMouse(0);
}

TEST(ClickToWalkProbe, APressSendsThePlayerToTheHitMinusOriginAndLogsBoth) {
  ScopedLogCapture log;
  LoadedScene w(kProbeScene);
  w.mouseTo({800, 450});  // hovering casts, but moves nobody
  EXPECT_TRUE(log->entries.empty());

  w.stepWith(press);
  EXPECT_EQ(log->texts(), std::vector<std::string>{"(3.0, 0.0, 2.0) (2.0, 0.0, 2.0)"});
  auto lines = w.scene->service<DebugLines>().lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].color, Color(1, 0, 0, 1));
  EXPECT_NEAR(lines[0].end.z, 2.0f, 1e-4f);
  EXPECT_EQ(lines[0].duration, 0.0f);

  w.step();
  Vector3 destination = w.component<NavMeshAgent>("/Player").destination();
  EXPECT_NEAR(destination.x, 2.0f, 0.05f);
  EXPECT_NEAR(destination.z, 2.0f, 0.05f);
  EXPECT_TRUE(w.scene->service<DebugLines>().lines().empty());  // for its frame only
}

TEST(ClickToWalkProbe, OnlyThePressFrameCounts) {
  ScopedLogCapture log;
  LoadedScene w(kProbeScene);
  w.stepWith(press);
  w.step(5);  // still held
  EXPECT_EQ(log->entries.size(), 1u);
  w.stepWith([](Input& input) { input.releaseMouse(0); });
  w.stepWith(press);
  EXPECT_EQ(log->entries.size(), 2u);
}

TEST(ClickToWalkProbe, AMissOrAPlayerWithoutAnAgentMovesNobody) {
  ScopedLogCapture log;
  {
    LoadedScene w(kProbeScene);
    w.stepWith([](Input& input) {
      input.setMousePosition({100, 100});  // past the wall
      input.pressMouse(0);
    });
    EXPECT_FALSE(w.component<ClickToWalkProbe>("/Probe").lastHit().has_value());
  }
  {
    std::string scene = kProbeScene;
    scene.replace(scene.find(R"("navPlayer": "/Player")"), 22, R"("navPlayer": "/Wall")");
    LoadedScene w(scene);
    w.stepWith(press);
    EXPECT_TRUE(w.component<ClickToWalkProbe>("/Probe").lastHit().has_value());
  }
  EXPECT_TRUE(log->entries.empty());
}

}  // namespace
}  // namespace adv
