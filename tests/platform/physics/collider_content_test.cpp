// Colliders as scene files write them, and mesh content that is refused.
#include <gtest/gtest.h>

#include <string>

#include "platform/scene_files/scene_loader.h"
#include "platform/log/log.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/register_physics_types.h"
#include "platform/reflect/type_registry.h"

namespace adv {
namespace {

// Loads colliders from scene text with a registry filled by registerPhysicsTypes alone, then
// checks them by casting rays down through the PhysicsWorld. Bad mesh data in a file fails the
// whole load, with an error that names the object and component. A mesh broken later through its
// setters is treated more mildly: the bad triangle is logged and left out at the next sync, and
// the rest can still be hit.
TypeRegistry physicsTypes() {
  TypeRegistry registry;
  registerPhysicsTypes(registry);
  return registry;
}

// The text is pasted in as it stands, so it must be a complete JSON object. It becomes component 0
// of /Ground, the place the expected errors name.
std::string withComponent(const std::string& component) {
  return R"({"objects": [{"name": "Ground", "components": [)" + component + "]}]}";
}

TEST(ColliderContent, ASceneOfCollidersIsHitAsWritten) {
  TypeRegistry types = physicsTypes();
  auto scene = loadSceneText(R"({
    "layers": {"Ground": 8},
    "objects": [
      {"name": "Ground", "layer": "Ground", "components": [{"type": "MeshCollider",
        "vertices": [[-10, 0, -10], [10, 0, -10], [10, 0, 10], [-10, 0, 10]],
        "triangles": [0, 2, 1, 0, 3, 2]}]},
      {"name": "Door", "position": [2, 1, 3], "components": [{"type": "BoxCollider", "size": [1, 2, 1]}]},
      {"name": "Hint", "position": [-2, 0, 0], "components": [{"type": "SphereCollider", "radius": 1,
        "isTrigger": true}]},
      {"name": "Crate", "position": [5, 0, 5], "components": [{"type": "MeshCollider", "box": [2, 2, 2]}]}]})",
                             "room.json", types);
  ASSERT_TRUE(scene) << scene.error();
  auto& world = (*scene)->service<PhysicsWorld>();
  // Folds the object hit and the height of the hit into one string, with the six decimals
  // std::to_string gives, so one comparison checks both; "-" means a miss.
  auto cast = [&](Vector3 from, uint32_t mask = kDefaultRaycastLayers) {
    auto hit = world.raycast(Ray(from, {0, -1, 0}), 100, mask);
    return hit ? hit->object->name() + " " + std::to_string(hit->point.y) : std::string("-");
  };
  EXPECT_EQ(cast({0, 5, 0}), "Ground 0.000000");
  // Centre height plus half the size: the door is 1 + 1 = 2, and the crate 0 + 1 = 1. The sphere's
  // top is at its radius, 1, and it is hit although it is a trigger.
  EXPECT_EQ(cast({2, 5, 3}), "Door 2.000000");
  EXPECT_EQ(cast({-2, 5, 0}), "Hint 1.000000");
  EXPECT_EQ(cast({5, 5, 5}), "Crate 1.000000");
  // Only layer 8 is in the mask, so the ray passes through the door to the ground beneath it.
  EXPECT_EQ(cast({2, 5, 3}, 1u << 8), "Ground 0.000000");
  EXPECT_EQ(cast({50, 5, 0}), "-");
}

TEST(ColliderContent, BadMeshesAreRefused) {
  struct Row {
    const char* name;
    std::string component;
    const char* error;
  };
  // With three vertices the valid indices are 0 to 2, so 3 is the first one past the end. The
  // index -1 has to be reported as written, not as a huge unsigned number.
  const Row rows[] = {
      {"index out of range",
       R"({"type": "MeshCollider", "vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 1]], "triangles": [0, 1, 3]})",
       "triangle 0 uses vertex 3 of 3"},
      {"negative index",
       R"({"type": "MeshCollider", "vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 1]], "triangles": [0, -1, 2]})",
       "uses vertex -1"},
      {"incomplete triangle",
       R"({"type": "MeshCollider", "vertices": [[0, 0, 0], [1, 0, 0]], "triangles": [0, 1]})",
       "not a multiple of 3"},
      {"box and vertex lists",
       R"({"type": "MeshCollider", "box": [1, 1, 1], "vertices": [[0, 0, 0]]})",
       "either box or vertices"},
      {"negative box", R"({"type": "MeshCollider", "box": [1, -1, 1]})", "not negative"},
      {"vertex of the wrong shape", R"({"type": "MeshCollider", "vertices": [[0, 0]]})",
       "field \"vertices\""},
  };
  TypeRegistry types = physicsTypes();
  for (const Row& row : rows) {
    auto scene = loadSceneText(withComponent(row.component), "mesh.json", types);
    ASSERT_FALSE(scene) << row.name;
    EXPECT_NE(scene.error().find(row.error), std::string::npos)
        << row.name << ": " << scene.error();
    // The reason alone is not enough: the error must also say which object and which component it
    // came from.
    EXPECT_NE(scene.error().find(": /Ground: component 0 (MeshCollider)"),
              std::string::npos)
        << row.name << ": " << scene.error();
  }
}

TEST(ColliderContent, AMeshBrokenAtRunTimeKeepsItsSoundTriangles) {
  Scene scene;
  auto* mesh = scene.createObject("Ground")->addComponent<MeshCollider>();
  mesh->setVertices({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}});
  mesh->setTriangles({0, 2, 1, 0, 3, 9});  // the second triangle names a vertex that is not there
  // Capturing starts after the setters, so the one error expected is the one logged while
  // syncTransforms takes in the mesh.
  ScopedLogCapture log;
  scene.service<PhysicsWorld>().syncTransforms();
  ASSERT_EQ(log->entries.size(), 1u);
  EXPECT_EQ(log->entries[0].level, LogLevel::Error);
  EXPECT_NE(log->entries[0].text.find("MeshCollider /Ground: triangle 1 uses vertex 9 of 4"),
            std::string::npos)
      << log->entries[0].text;
  auto& world = scene.service<PhysicsWorld>();
  // The sound triangle covers the half of the square where x is greater than z, so (3, -2) lies
  // over it and (-3, 2) over the missing half.
  EXPECT_TRUE(world.raycast(Ray({3, 5, -2}, {0, -1, 0})));   // under the sound triangle
  EXPECT_FALSE(world.raycast(Ray({-3, 5, 2}, {0, -1, 0})));  // where the bad one would be
}

}  // namespace
}  // namespace adv
