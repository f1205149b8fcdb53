// Click-to-walk through the real engine: ray casts against real colliders from the real
// camera, the player's agent on a real navigation mesh, and state machines receiving "quit".
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/camera/camera.h"
#include "platform/debug/debug_lines.h"
#include "platform/log/log.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "tests/world/world_scene_kit.h"
#include "world/enable_nav_mesh_agent.h"
#include "world/map_clicker.h"

namespace adv {
namespace {

using testkit::LoadedScene;

// A state machine that logs `said` each time it receives "quit".
std::string saysOnQuit(const std::string& said) {
  return R"({"type": "Fsm", "name": "State", "start": "Idle", "states": {
    "Idle": {"transitions": {"quit": "Said"}},
    "Said": {"actions": [{"type": "Log", "text": ")" +
         said + R"("}], "transitions": {"FINISHED": "Idle"}}}})";
}

// An interactive 1 x 2 x 1 box standing on the ground at (x, 0, z), with `children` (JSON).
std::string prop(const std::string& name, float x, float z, const std::string& more,
                 const std::string& children = "") {
  return R"({"name": ")" + name + R"(", "tag": "up", "position": [)" + std::to_string(x) + ", 0, " +
         std::to_string(z) +
         R"(], "components": [{"type": "BoxCollider", "size": [1, 2, 1], "center": [0, 1, 0]})" +
         (more.empty() ? "" : ", " + more) + "], \"children\": [" + children + "]}";
}

// The props, the player, the clicker and `more` objects (JSON, comma-separated). The door
// stands at (4, 0, 3) in the world inside a porch that is moved, turned and scaled (its box
// 0.5 wide and deep), and has a knob with a state machine of its own; the player starts at
// (-4, 0, -3) inside a rig that is moved, turned and scaled too.
std::string clickScene(int width = 1600, int height = 900, const std::string& more = "") {
  const std::string knob = R"({"name": "Knob", "position": [0, 1, 0], "components": [)" +
                           saysOnQuit("knob: quit") + "]}";
  return testkit::groundScene(R"({"name": "Porch", "position": [2, 0, 1], "rotation": [0, 90, 0],
                                  "scale": [0.5, 1, 0.5], "children": [)" +
                                  prop("Door", -4, 4, saysOnQuit("door: quit"), knob) + "]},\n" +
                                  prop("Chest", -4, 3, saysOnQuit("chest: quit")) + ",\n" +
                                  prop("Statue", 0, -6, "") + R"(,
      {"name": "Rig", "position": [1, 0, 2], "rotation": [0, -90, 0], "scale": [2, 2, 2],
       "children": [{"name": "Player", "position": [-2.5, 0, 2.5],
        "components": [{"type": "NavMeshAgent", "speed": 6, "acceleration": 40},
                       {"type": "EnableNavMeshAgent"}]}]},
      {"name": "Clicker", "components": [{"type": "MapClicker", "theCamera": "/Camera",
        "navPlayer": "/Rig/Player", "ground": "/Ground", "layerMask": -1, "debug": true}]})" +
                                  (more.empty() ? "" : ",\n" + more),
                              width, height);
}

size_t count(const CaptureSink& log, std::string_view text) {
  return std::count_if(log.entries.begin(), log.entries.end(),
                       [&](const LogEntry& e) { return e.text == text; });
}

struct ClickRun : LoadedScene {
  explicit ClickRun(int width = 1600, int height = 900) : LoadedScene(clickScene(width, height)) {
    step();
  }
  MapClicker& clicker() { return component<MapClicker>("/Clicker"); }
  NavMeshAgent& agent() { return component<NavMeshAgent>("/Rig/Player"); }
  // Clicks at a pixel of the screen, between frames.
  void clickAt(float x, float y) {
    scene->input().setMousePosition({x, y});
    clicker().click();
  }
  // World (x, z) to the pixel above it on a 1600 x 900 screen.
  void clickWorld(float x, float z) { clickAt(800 + 45 * x, 450 + 45 * z); }
};

TEST(MapClicker, AClickOnAnInteractiveObjectWalksToItsOriginAndReportsTheArrivalOnce) {
  ClickRun run;
  ScopedLogCapture log;
  run.clickWorld(4.2f, 3.1f);  // on the door's top, off its centre
  EXPECT_EQ(run.clicker().clickObject.get(), &run.object("/Porch/Door"));
  EXPECT_FALSE(run.clicker().arrivalReported());
  ASSERT_TRUE(run.agent().pathPending());

  // The debug line runs from the ray's origin to the surface point, not to the door's origin.
  auto lines = run.scene->service<DebugLines>().lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].color, Color(1, 0, 0, 1));
  EXPECT_EQ(lines[0].duration, 500.0f);
  EXPECT_NEAR(lines[0].end.x, 4.2f, 1e-3f);
  EXPECT_NEAR(lines[0].end.y, 2.0f, 1e-3f);
  EXPECT_NEAR(lines[0].end.z, 3.1f, 1e-3f);
  EXPECT_NEAR(lines[0].start.y, 20.0f, 0.5f);

  run.step(20);
  EXPECT_EQ(count(*log, "door: quit"), 0u) << "reported while still walking";
  run.step(300);
  Vector3 at = run.agent().transform().position();
  EXPECT_NEAR(at.x, 4, 1e-2f);
  EXPECT_NEAR(at.z, 3, 1e-2f);
  EXPECT_EQ(count(*log, "door: quit"), 1u);
  EXPECT_EQ(count(*log, "chest: quit"), 0u);
  EXPECT_EQ(count(*log, "knob: quit"), 0u) << "only the door's own state machines hear it";
  EXPECT_TRUE(run.clicker().arrivalReported());
  EXPECT_LE(run.clicker().distance, 0.8f);
}

TEST(MapClicker, AClickOnTheGroundWalksToThePointHitAndClearsTheClickedObject) {
  ClickRun run;
  run.clickWorld(4, 3);
  run.clickWorld(2, -1);
  EXPECT_EQ(run.clicker().clickObject.get(), nullptr);
  run.step(300);
  Vector3 at = run.agent().transform().position();
  EXPECT_NEAR(at.x, 2, 1e-2f);
  EXPECT_NEAR(at.z, -1, 1e-2f);
}

TEST(MapClicker, AReportedArrivalIsReportedAgainOnlyAfterAFrameWithoutAClickedObject) {
  ClickRun run;
  ScopedLogCapture log;
  run.clickWorld(4, 3);
  run.step(300);
  ASSERT_EQ(count(*log, "door: quit"), 1u);

  // Straight on to the chest: the flag is still set, so this arrival goes unreported.
  run.clickWorld(-4, 3);
  run.step(300);
  EXPECT_NEAR(run.agent().transform().position().x, -4, 1e-2f);
  EXPECT_EQ(count(*log, "chest: quit"), 0u);

  // A click on the ground, one frame, then the door again: reported.
  run.clickWorld(0, 0);
  run.step();
  EXPECT_FALSE(run.clicker().arrivalReported());
  run.clickWorld(4, 3);
  run.step(300);
  EXPECT_EQ(count(*log, "door: quit"), 2u);
}

TEST(MapClicker, AClickThatHitsNothingChangesNothing) {
  struct Case {
    const char* what;
    float x, z;     // where on the world the click lands
    int layerMask;  // of the click
    float cameraY;  // camera height
  };
  const Case cases[] = {
      {"beside the ground", -15, 0, -1, 20},
      {"on layers the mask leaves out", 2, -1, ~(1 << 8), 20},
      {"beyond 100 units", 2, -1, -1, 120},
  };
  for (const Case& c : cases) {
    ClickRun run;
    run.clickWorld(4, 3);
    run.step();
    const Vector3 heading = run.agent().destination();
    run.clicker().layerMask = static_cast<uint32_t>(c.layerMask);
    run.object("/Camera").transform().setPosition({0, c.cameraY, 0});
    run.clickWorld(c.x, c.z);
    EXPECT_EQ(run.clicker().clickObject.get(), &run.object("/Porch/Door")) << c.what;
    run.step();
    EXPECT_NEAR(run.agent().destination().x, heading.x, 1e-4f) << c.what;
    EXPECT_NEAR(run.agent().destination().z, heading.z, 1e-4f) << c.what;
  }
}

TEST(MapClicker, WithoutACameraToCastThroughAClickDoesNothing) {
  ClickRun run;
  run.clicker().theCamera = nullptr;
  run.clickWorld(4, 3);
  run.step();
  EXPECT_EQ(run.clicker().clickObject.get(), nullptr);
  EXPECT_FALSE(run.agent().pathPending());
  EXPECT_FALSE(run.agent().hasPath());
}

TEST(MapClicker, OnANarrowDisplayTheClickIsScaledAboutTheScreenCentre) {
  // 1200 x 900 is 4:3: the pointer is scaled by 4/3 about (600, 450) before the ray is cast.
  // The door lies under the pixel (780, 585) of the picture, which the pointer (735, 551.25)
  // reaches once corrected; uncorrected it would land on the ground at (3, 2.25).
  ClickRun run(1200, 900);
  run.clickAt(735, 551.25f);
  EXPECT_EQ(run.clicker().clickObject.get(), &run.object("/Porch/Door"));
}

TEST(MapClicker, TheDisplayRatioIsTheMainCamerasAndThePixelSizeTheClickCamerasOwn) {
  // On a 4:3 screen the clicks go through a camera on the left half (600 x 900 pixels, the
  // door under its pixel (480, 585)). Corrected with the main camera's 4:3 and this
  // camera's size, the pointer (367.5, 551.25) reaches the door; with the click camera's
  // own 2:3 it would land at z = 6, with the main camera's size at x = -0.2.
  LoadedScene run(clickScene(1200, 900, R"(
    {"name": "Side", "position": [0, 20, 0], "rotation": [90, 0, 0],
     "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 10,
                     "rect": {"x": 0, "y": 0, "width": 0.5, "height": 1}}]})"));
  ASSERT_TRUE(run);
  run.step();
  auto& clicker = run.component<MapClicker>("/Clicker");
  clicker.theCamera = &run.component<Camera>("/Side");
  run.scene->input().setMousePosition({367.5f, 551.25f});
  clicker.click();
  EXPECT_EQ(clicker.clickObject.get(), &run.object("/Porch/Door"));
}

TEST(MapClicker, ArrivalCountsADistanceEqualToTheEnterDistance) {
  ClickRun run;
  ScopedLogCapture log;
  // The statue has no state machine: arriving there sends nothing and flags nothing.
  run.clickWorld(0, -6);
  run.step(300);
  EXPECT_FALSE(run.clicker().arrivalReported());

  run.clickWorld(4, 3);
  run.clicker().enterDistance = -1;  // never near enough
  run.step(300);
  const float d = run.clicker().distance;
  ASSERT_LT(d, 0.1f);
  EXPECT_EQ(count(*log, "door: quit"), 0u);
  run.clicker().enterDistance = d;
  run.step();
  EXPECT_EQ(count(*log, "door: quit"), 1u);
}

TEST(MapClicker, ASwitchedOffAgentIgnoresClicksForWalking) {
  ClickRun run;
  auto& switcher = run.component<EnableNavMeshAgent>("/Rig/Player");
  run.clickWorld(2, -1);
  run.step();
  EXPECT_NEAR(switcher.getDestination().x, 2, 1e-3f);
  switcher.disable();
  EXPECT_FALSE(run.agent().enabled());
  ScopedLogCapture log;
  run.clickWorld(4, 3);
  // The clicked object is remembered, but nobody walks and nothing arrives.
  EXPECT_EQ(run.clicker().clickObject.get(), &run.object("/Porch/Door"));
  run.step(300);
  EXPECT_EQ(count(*log, "door: quit"), 0u);
  EXPECT_TRUE(log->entries.empty());
}

TEST(MapClicker, GetDestinationWithoutAnAgentIsZero) {
  LoadedScene run(testkit::groundScene(
      R"({"name": "Lone", "position": [3, 0, 3], "components": [{"type": "EnableNavMeshAgent"}]})"));
  run.step();
  auto& lone = run.component<EnableNavMeshAgent>("/Lone");
  EXPECT_EQ(lone.getDestination(), Vector3{});
  lone.disable();  // does nothing, and does not fail
}

TEST(MapClicker, ClickThroughTheFullScreenPlayAreaAsContentBindsIt) {
  LoadedScene run(clickScene(1600, 900, R"(
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "PlayArea",
       "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
       "components": [{"type": "Image"}, {"type": "PointerEventBindings",
         "onClick": [{"target": "/Clicker#MapClicker", "method": "click", "args": []}]}]}]})"));
  ASSERT_TRUE(run);
  run.step();
  for (bool down : {true, false}) {
    run.scene->beginFrame(run.frame, run.frame / 60.0, 1 / 60.0);
    ++run.frame;
    run.scene->input().setMousePosition({980, 585});
    if (down)
      run.scene->input().pressMouse(0);
    else
      run.scene->input().releaseMouse(0);
    run.scene->runFrameBody();
  }
  EXPECT_EQ(run.component<MapClicker>("/Clicker").clickObject.get(), &run.object("/Porch/Door"));
}

}  // namespace
}  // namespace adv
