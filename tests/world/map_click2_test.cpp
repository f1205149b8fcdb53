// Clicks on the small map in the top-right corner of the screen.
#include <gtest/gtest.h>

#include "platform/events/pointer_event_data.h"
#include "platform/log/log.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "tests/world/world_scene_kit.h"
#include "world/map_clicker.h"

namespace adv {
namespace {

// The map is 200 x 100 pixels flush in the top-right corner of the 1600 x 900 screen; the
// ground is 20 x 20.
const std::string kMapScene = testkit::groundScene(R"(
  {"name": "Player", "position": [0, 0, 0], "components": [{"type": "NavMeshAgent"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Map",
     "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
              "sizeDelta": [200, 100]},
     "components": [{"type": "MapClicker", "theCamera": "/Camera", "navPlayer": "/Player",
                     "ground": "/Ground"}]}]})");

TEST(MapClicker2, MapsThePointerInTheRectangleOntoTheGroundAndLogsTheDestination) {
  struct Case {
    Vector2 pointer;
    const char* logged;
    Vector3 destination;
  };
  const Case cases[] = {
      {{1400, 800}, "(-10.0, 0.0, -10.0)", {-10, 0, -10}},  // the map's bottom-left corner
      {{1600, 900}, "(10.0, 0.0, 10.0)", {10, 0, 10}},      // the screen's top-right corner
      {{1500, 850}, "(0.0, 0.0, 0.0)", {0, 0, 0}},          // the map's centre
      {{1450, 875}, "(-5.0, 0.0, 5.0)", {-5, 0, 5}},
  };
  for (const Case& c : cases) {
    testkit::LoadedScene run(kMapScene);
    run.step();
    ScopedLogCapture log;
    run.scene->input().setMousePosition(c.pointer);
    run.component<MapClicker>("/Canvas/Map").click2(PointerEventData{});
    EXPECT_EQ(log->texts(), std::vector<std::string>{c.logged});
    run.step();
    // The agent heads for the nearest point of the mesh, a little inside its edge.
    Vector3 heading = run.component<NavMeshAgent>("/Player").destination();
    EXPECT_NEAR(heading.x, c.destination.x, 0.4f) << c.logged;
    EXPECT_NEAR(heading.z, c.destination.z, 0.4f) << c.logged;
  }
}

TEST(MapClicker2, WithoutItsRectangleOrGroundItWarnsAndSendsNobody) {
  testkit::LoadedScene run(testkit::groundScene(R"(
    {"name": "Player", "components": [{"type": "NavMeshAgent"}]},
    {"name": "Clicker", "components": [{"type": "MapClicker", "navPlayer": "/Player"}]})"));
  run.step();
  ScopedLogCapture log;
  run.scene->input().setMousePosition({1500, 850});
  run.component<MapClicker>("/Clicker").click2(PointerEventData{});
  ASSERT_EQ(log->entries.size(), 1u);
  EXPECT_EQ(log->entries[0].level, LogLevel::Warning);
  EXPECT_FALSE(run.component<NavMeshAgent>("/Player").pathPending());
}

}  // namespace
}  // namespace adv
