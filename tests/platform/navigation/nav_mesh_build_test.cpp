// Building navigation meshes: from triangles, from scene files, and refusing bad ground.
#include <gtest/gtest.h>

#include <limits>

#include "platform/scene_files/scene_loader.h"
#include "platform/log/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/register_types.h"
#include "platform/scene/scene_object.h"
#include "tests/platform/navigation/nav_test_world.h"

namespace adv {
namespace {

// Tests mesh building by two routes: NavMesh::build called on triangles made in code, and the
// "navigation" section of a scene file. The first tests build directly and query paths and nearest
// points, or expect a reason in the returned error. The NavigationContent tests load scene text
// through the fixture's type registry, then inspect the agent and mesh that the load produced, or
// the load's error. The hole test below uses strict bounds, so a path corner on the hole's rim
// does not count as inside.
bool insideHole(Vector3 p) {
  return p.x > 3 && p.x < 7 && p.z > 3 && p.z < 7;
}

TEST(NavMeshBuild, PathsGoAroundTheHole) {
  NavWorld world(squareWithHole());
  NavMesh& mesh = world.mesh();
  EXPECT_GT(mesh.polygonCount(), 0);

  NavPath path;
  // The straight line is 8 long and crosses the hole, so the path needs at least one corner
  // between its ends. With the mesh held 0.5 off the hole, the shortest way round turns near (2.5,
  // 2.5) and (2.5, 7.5): about 2.9 + 5 + 2.9 = 10.8, well above the 8.5 asked for below.
  ASSERT_TRUE(mesh.calculatePath({5, 0, 1}, {5, 0, 9}, path));
  EXPECT_TRUE(path.complete);
  ASSERT_GE(path.corners.size(), 3u);
  EXPECT_NEAR(path.corners.front().z, 1, 1e-3f);
  EXPECT_NEAR(path.corners.back().z, 9, 1e-3f);
  for (Vector3 c : path.corners) EXPECT_FALSE(insideHole(c)) << c.x << ", " << c.z;
  EXPECT_GT(path.length(), 8.5f);

  // Nothing between these two: a straight path of two corners.
  ASSERT_TRUE(mesh.calculatePath({1, 0, 1}, {9, 0, 1}, path));
  // The same NavPath still held three or more corners from the first call, so a count of exactly
  // two also shows that calculatePath replaces old corners instead of adding to them.
  EXPECT_EQ(path.corners.size(), 2u);
  EXPECT_NEAR(path.length(), 8, 1e-3f);

  // A point in the hole is nowhere near the mesh; from a point of the mesh it is reached at
  // its nearest edge.
  EXPECT_FALSE(mesh.samplePosition({5, 0, 5}, 0.5f, 1));
  // The hole's edge at z 3 is pushed out by the agent radius 0.5, so the mesh ends near z 2.5. The
  // slack of 0.15 allows for the cell grid.
  auto nearest = mesh.nearestPoint({5, 0, 3.8f});
  ASSERT_TRUE(nearest);
  EXPECT_NEAR(nearest->z, 2.5f, 0.15f);
}

TEST(NavMeshBuild, BadGroundAndSettingsAreRefusedWithAReason) {
  Mesh flat = rectangleMesh(0, 0, 10, 10, 0);
  Mesh downward = flat;
  // Swapping two corners of a triangle reverses its winding and so turns its face down. Both
  // triangles of the rectangle are turned, since one left facing up would still be ground.
  std::swap(downward.triangles[1], downward.triangles[2]);
  std::swap(downward.triangles[4], downward.triangles[5]);
  Mesh broken = flat;
  broken.triangles.insert(broken.triangles.end(), {0, 1, 7});
  Mesh notFinite = flat;
  notFinite.vertices[0].x = std::numeric_limits<float>::quiet_NaN();
  // Starts from the default settings and applies one change, so a settings case can fail only for
  // the field it names.
  auto with = [](auto change) {
    NavMeshSettings s;
    change(s);
    return s;
  };
  struct Case {
    const char* what;
    Mesh ground;
    NavMeshSettings settings;
    const char* reason;  // part of the error
  };
  // Some sizes worked out: a 0.8 square loses 0.5 on each side, which leaves nothing to walk on.
  // 1000 units at cellSize 0.05 are 20000 cells a side, 400 million in all. The 2e30 extent gives
  // a cell count no int can hold, so the limit has to catch it before any such conversion. NaN
  // compares false with everything, so a plain "less than zero" check would let it through.
  const Case cases[] = {
      {"no triangles", Mesh{}, {}, "no triangles"},
      {"triangles facing down", downward, {}, "faces up"},
      {"index out of range", broken, {}, "out of range"},
      {"vertex not finite", notFinite, {}, "finite"},
      {"too small for the agent", rectangleMesh(0, 0, 0.8f, 0.8f, 0), {}, "no walkable area"},
      {"negative cell size", flat, with([](auto& s) { s.cellSize = -0.1f; }), "cellSize"},
      {"NaN radius", flat,
       with([](auto& s) { s.agentRadius = std::numeric_limits<float>::quiet_NaN(); }),
       "agentRadius"},
      {"slope of 90", flat, with([](auto& s) { s.agentSlope = 90; }), "agentSlope"},
      {"grid too fine", rectangleMesh(0, 0, 1000, 1000, 0),
       with([](auto& s) { s.cellSize = 0.05f; }), "raise cellSize"},
      {"ground narrower than a cell", rectangleMesh(0, 0, 1, 1, 0),
       with([](auto& s) { s.cellSize = 3; }), "smaller than one cell"},
      {"extent beyond an int of cells", rectangleMesh(-1e30f, -1e30f, 1e30f, 1e30f, 0), {},
       "over the limit"},
      {"long thin ground over the limit", rectangleMesh(0, 0, 1e9f, 1, 0), {}, "over the limit"},
  };
  for (const Case& c : cases) {
    // A new scene for each case: ready() can then be false only because this build left no mesh
    // behind.
    Scene scene;
    auto r = scene.service<NavMesh>().build(c.ground, c.settings);
    ASSERT_FALSE(r) << c.what;
    EXPECT_NE(r.error().find(c.reason), std::string::npos) << c.what << ": " << r.error();
    EXPECT_FALSE(scene.service<NavMesh>().ready()) << c.what;
  }

  // A failed rebuild keeps the mesh that was there.
  NavWorld world(flat);
  // The NavWorld constructor has already built the flat square, so the refused empty mesh must
  // leave that one both ready and able to answer queries.
  EXPECT_FALSE(world.mesh().build(Mesh{}, {}));
  EXPECT_TRUE(world.mesh().ready());
  EXPECT_TRUE(world.mesh().nearestPoint({5, 0, 5}));
}

// The registry is a member, constructed before the constructor body fills it. It is destroyed
// after the test body ends, so it outlives the scenes loaded there.
class NavigationContent : public ::testing::Test {
 protected:
  NavigationContent() { registerPlatformTypes(types); }

  // The name "nav.json" is what load errors are expected to quote; the test of bad sections looks
  // for it.
  Result<std::unique_ptr<Scene>> load(const std::string& text) {
    return loadSceneText(text, "nav.json", types);
  }

  TypeRegistry types;
};

TEST_F(NavigationContent, TheSceneFileBuildsTheMeshFromTheGroundObject) {
  // The box is centred on the object at (2, 1, 0), so it spans x -1 to 5 and z -2 to 2. Less the
  // radius 0.25, the destination (4, 1) is still on the mesh. The object's position has to be
  // applied to the ground for this to hold.
  auto scene = load(R"({
    "navigation": {"ground": "/Ground", "agentRadius": 0.25, "cellSize": 0.05},
    "objects": [
      {"name": "Ground", "position": [2, 1, 0],
       "components": [{"type": "MeshCollider", "box": [6, 0.2, 4]}]},
      {"name": "Walker", "position": [0, 1, 0],
       "components": [{"type": "NavMeshAgent", "speed": 5, "destination": [4, 1, 1]}]}]})");
  ASSERT_TRUE(scene) << scene.error();
  Scene& s = **scene;
  auto* walker = s.find("Walker")->getComponent<NavMeshAgent>();
  ASSERT_TRUE(walker->isOnNavMesh());
  // Snapped onto the top of the box (y 1.1) when it was enabled.
  EXPECT_NEAR(walker->transform().position().y, 1.1f, 0.06f);
  // The destination from the file is planned at the first update.
  EXPECT_TRUE(walker->pathPending());
  // Five seconds of frames for a walk of about 4.1 units at speed 5, which leaves ample time to
  // speed up and brake.
  for (int f = 0; f < 300; ++f) s.runFrame(f, f / 60.0, 1 / 60.0);
  Vector3 p = walker->transform().position();
  EXPECT_NEAR(p.x, 4, 1e-3f);
  EXPECT_NEAR(p.z, 1, 1e-3f);

  // Content reads the agent's state and refuses to write what it cannot.
  EXPECT_EQ(*types.getField(*walker, "hasPath")->get<bool>(), false);
  EXPECT_FALSE(types.setField(*walker, "remainingDistance", Value(1.0f)));
  EXPECT_FALSE(types.setField(*walker, "speed", Value(-1.0f)));
  EXPECT_EQ(walker->speed, 5);
  auto nan = types.setField(*walker, "destination",
                            Value(Vector3{std::numeric_limits<float>::quiet_NaN(), 0, 0}));
  EXPECT_FALSE(nan);
  // Writing the field plans a path just as setDestination does: it is pending at once, before
  // another frame runs.
  ASSERT_TRUE(types.setField(*walker, "destination", Value(Vector3{0, 1, -1})));
  EXPECT_TRUE(walker->pathPending());
}

// The mesh is shrunk by agentRadius: an agent of another radius gets one warning at load.
TEST_F(NavigationContent, AnAgentWhoseRadiusDiffersFromTheMeshsIsWarnedOf) {
  // The capture must begin before the load, because the warning is logged during it. The whole
  // list is compared, so the fitting agent must stay silent; Child gives no radius and gets the
  // default 0.5.
  ScopedLogCapture log;
  auto scene = load(R"({
    "navigation": {"box": [0, 0, 6, 6], "agentRadius": 0.25},
    "objects": [
      {"name": "Fits", "position": [1, 0, 1],
       "components": [{"type": "NavMeshAgent", "radius": 0.25}]},
      {"name": "Wide", "position": [3, 0, 3], "children": [{"name": "Child",
       "components": [{"type": "NavMeshAgent"}]}]}]})");
  ASSERT_TRUE(scene) << scene.error();
  EXPECT_EQ(log->texts(), std::vector<std::string>{
                              "warning: NavMeshAgent on /Wide/Child: radius 0.5 differs from the "
                              "navigation mesh's agentRadius 0.25"});
}

TEST_F(NavigationContent, InlineGroundForms) {
  const char* grounds[] = {
      R"("box": [0, 0, 6, 6], "y": 0.5)",
      R"("vertices": [[0, 0.5, 0], [0, 0.5, 6], [6, 0.5, 6], [6, 0.5, 0]],
         "triangles": [0, 1, 2, 0, 2, 3])",
  };
  // Both forms describe the same 6 x 6 square at height 0.5, so the same two points, near opposite
  // corners, must be on the mesh.
  for (const char* ground : grounds) {
    auto scene = load(std::string(R"({"navigation": {)") + ground + R"(},
      "objects": [{"name": "A", "position": [1, 0.5, 1],
                   "components": [{"type": "NavMeshAgent"}]}]})");
    ASSERT_TRUE(scene) << scene.error();
    auto* a = (*scene)->find("A")->getComponent<NavMeshAgent>();
    EXPECT_TRUE(a->isOnNavMesh()) << ground;
    EXPECT_TRUE((*scene)->service<NavMesh>().nearestPoint({5, 0.5f, 5})) << ground;
  }
}

TEST_F(NavigationContent, BadSectionsFailTheLoadWithAClearError) {
  struct Case {
    const char* navigation;
    const char* reason;
  };
  // A box lists minimum x and z, then maximum x and z, so [5, 0, 0, 5] is reversed in x. "/Floor"
  // exists in each scene but has no components, which separates an object without a mesh from one
  // that is not found.
  const Case cases[] = {
      {R"({"box": [0, 0, 5, 5], "agentRadius": -1})", "agentRadius"},
      {R"({"box": [0, 0, 5, 5], "wide": 3})", "unknown key \"wide\""},
      {R"({"box": [5, 0, 0, 5]})", "minimum below its maximum"},
      {R"({"box": [0, 0, 5, 5], "ground": "/Floor"})", "exactly one"},
      {R"({})", "exactly one"},
      {R"({"vertices": [[0, 0, 0]]})", "go together"},
      {R"({"vertices": [[0, 0, 0], [0, 0, 1], [1, 0, 0]], "triangles": [0, 1, 3]})",
       "out of range"},
      {R"({"ground": "/Nowhere"})", "Nowhere"},
      {R"({"ground": "/Floor"})", "no MeshCollider or MeshFilter"},
      {R"({"box": [0, 0, 0.5, 0.5]})", "no walkable area"},
      {R"({"box": [0, 0, 1, 1], "y": 0, "cellSize": 3})", "smaller than one cell"},
  };
  for (const Case& c : cases) {
    auto scene = load(std::string(R"({"navigation": )") + c.navigation +
                      R"(, "objects": [{"name": "Floor"}]})");
    ASSERT_FALSE(scene) << c.navigation;
    EXPECT_NE(scene.error().find(c.reason), std::string::npos) << scene.error();
    EXPECT_NE(scene.error().find("nav.json"), std::string::npos) << scene.error();
  }
}

}  // namespace
}  // namespace adv
