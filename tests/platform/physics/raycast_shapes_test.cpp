// Ray casts against boxes, spheres and meshes placed with rotation, scale and offsets.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/physics/box_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/sphere_collider.h"
#include "platform/scene/scene.h"

namespace adv {
namespace {

// The tolerance is absolute. Near 49999 neighbouring floats lie about 0.004 apart, so the far-away
// case accepts only the exact value.
constexpr float kTol = 1e-4f;

void expectNear(Vector3 actual, Vector3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, kTol) << what;
  EXPECT_NEAR(actual.y, expected.y, kTol) << what;
  EXPECT_NEAR(actual.z, expected.z, kTol) << what;
}

// A square of side 10 in the x-z plane around the origin, facing +y.
void groundQuad(MeshCollider& m) {
  m.setVertices({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}});
  // Corner order sets the facing: for 0, 2, 1 the edges (10, 0, 10) and (10, 0, 0) have the cross
  // product (0, 100, 0), which is +y.
  m.setTriangles({0, 2, 1, 0, 3, 2});
}

// One row of the table: build fills an empty scene, then the ray is cast up to maxDistance. Rows
// that expect a miss leave the last three fields at their defaults, because the loop never
// compares them.
struct ShapeCase {
  const char* name;
  std::function<void(Scene&)> build;
  Ray ray;
  float maxDistance;
  bool hits;
  Vector3 point{};
  Vector3 normal{};
  float distance = 0;
};

TEST(RaycastShapes, HitsWherePlacementPutsTheShape) {
  const float inf = PhysicsWorld::kInfinity;
  const Vector3 forward{0, 0, 1};
  const Vector3 down{0, -1, 0};
  auto object = [](Scene& s, Vector3 position) {
    SceneObject* o = s.createObject("Shape");
    o->transform().setLocalPosition(position);
    return o;
  };
  const ShapeCase cases[] = {
      {"box face",
       [&](Scene& s) {
         object(s, {0, 0, 5})->addComponent<BoxCollider>()->size = {2, 2, 2};
       },
       Ray({0, 0, 0}, forward),
       inf,
       true,
       {0, 0, 4},
       {0, 0, -1},
       4},
      {"box turned a quarter about y shows its long side",
       [&](Scene& s) {
         SceneObject* o = object(s, {0, 0, 10});
         // The turn swaps the x and z extents, so the near face lies at 10 - 0.5 = 9.5. Without it
         // the face would be at 10 - 2 = 8.
         o->transform().setLocalEulerAngles({0, 90, 0});
         o->addComponent<BoxCollider>()->size = {1, 1, 4};
       },
       Ray({0, 0, 0}, forward),
       inf,
       true,
       {0, 0, 9.5f},
       {0, 0, -1},
       9.5f},
      {"box center offset is scaled with the object",
       [&](Scene& s) {
         SceneObject* o = object(s, {0, 0, 10});
         o->transform().setLocalScale({1, 1, 2});
         auto* b = o->addComponent<BoxCollider>();
         b->size = {1, 1, 1};
         // Offset 1 times scale 2 moves the centre to z = 12 and the half depth becomes 1, so the
         // face is at 11. An unscaled offset would give 10.
         b->center = {0, 0, 1};
       },
       Ray({0, 0, 0}, forward),
       inf,
       true,
       {0, 0, 11},
       {0, 0, -1},
       11},
      {"box under a scaled, turned parent",
       [&](Scene& s) {
         // Scale applies first, then rotation, then position: the child's (1, 0, 0) becomes (2, 0,
         // 0), (0, 2, 0) and finally (3, 2, 0). The box side doubles to 2, so its top is at y = 3.
         SceneObject* parent = object(s, {3, 0, 0});
         parent->transform().setLocalScale({2, 2, 2});
         parent->transform().setLocalEulerAngles({0, 0, 90});
         SceneObject* child = s.createObject("Child", parent);
         child->transform().setLocalPosition({1, 0, 0});  // world (3, 2, 0)
         child->addComponent<BoxCollider>()->size = {1, 1, 1};
       },
       Ray({3, 10, 0}, down),
       inf,
       true,
       {3, 3, 0},
       {0, 1, 0},
       7},
      {"sphere radius follows the largest scale",
       [&](Scene& s) {
         SceneObject* o = object(s, {0, 0, 5});
         // The sphere stays round with radius 1 * 3, although the scale along the ray is 1, so the
         // hit is at 5 - 3 = 2 and not at 4.
         o->transform().setLocalScale({1, 3, 1});
         o->addComponent<SphereCollider>()->radius = 1;
       },
       Ray({0, 0, 0}, forward),
       inf,
       true,
       {0, 0, 2},
       {0, 0, -1},
       2},
      {"sphere hit off its axis",
       [&](Scene& s) {
         // At height 0.6 the unit sphere's surface is sqrt(1 - 0.36) = 0.8 in front of its centre,
         // hence z = 4.2.
         object(s, {0, 0, 5})->addComponent<SphereCollider>()->radius = 1;
       },
       Ray({0, 0.6f, 0}, forward),
       inf,
       true,
       {0, 0.6f, 4.2f},
       {0, 0.6f, -0.8f},
       4.2f},
      {"sphere passed by",
       [&](Scene& s) {
         object(s, {0, 0, 5})->addComponent<SphereCollider>();
       },
       Ray({0, 0.6f, 0}, forward), inf, false},
      {"ground mesh from above",
       [&](Scene& s) { groundQuad(*object(s, {})->addComponent<MeshCollider>()); },
       Ray({1, 10, 2}, down),
       inf,
       true,
       {1, 0, 2},
       {0, 1, 0},
       10},
      {"ground mesh from below faces the ray",
       [&](Scene& s) { groundQuad(*object(s, {})->addComponent<MeshCollider>()); },
       Ray({1, -3, 2}, {0, 1, 0}),
       inf,
       true,
       {1, 0, 2},
       {0, -1, 0},
       3},
      {"mesh scaled wider",
       [&](Scene& s) {
         SceneObject* o = object(s, {});
         // The ray at x = 8, z = -9 misses the unscaled square, which reaches 5, but meets the
         // scaled one, which reaches 10.
         o->transform().setLocalScale({2, 1, 2});
         groundQuad(*o->addComponent<MeshCollider>());
       },
       Ray({8, 10, -9}, down),
       inf,
       true,
       {8, 0, -9},
       {0, 1, 0},
       10},
      {"slope under a stretching scale keeps a true normal",
       [&](Scene& s) {
         SceneObject* o = object(s, {});
         // Normals take the inverse scale: (-1, 1, 0) becomes (-1, 0.5, 0), which normalises to
         // (-2, 1, 0) / sqrt(5). Scaling it like a point would give (-1, 2, 0), which is not
         // perpendicular to the slope.
         o->transform().setLocalScale({1, 2, 1});  // the plane y = x becomes y = 2x
         auto* m = o->addComponent<MeshCollider>();
         m->setVertices({{0, 0, -5}, {5, 5, -5}, {5, 5, 5}, {0, 0, 5}});
         // This winding faces down and towards +x, yet the expected normal points up, since a mesh
         // hit reports the side the ray came from.
         m->setTriangles({0, 1, 2, 0, 2, 3});
       },
       Ray({1, 10, 0}, down),
       inf,
       true,
       {1, 2, 0},
       {-2 / std::sqrt(5.0f), 1 / std::sqrt(5.0f), 0},
       8},
      {"mesh box shorthand turned about x",
       [&](Scene& s) {
         SceneObject* o = object(s, {0, 0, 5});
         o->transform().setLocalEulerAngles({90, 0, 0});
         o->addComponent<MeshCollider>()->setBox({2, 4, 2});  // y extent now along z
       },
       Ray({0, 0, 0}, forward),
       inf,
       true,
       {0, 0, 3},
       {0, 0, -1},
       3},
      {"hit exactly at the maximum distance counts",
       [&](Scene& s) { groundQuad(*object(s, {})->addComponent<MeshCollider>()); },
       Ray({1, 10, 2}, down),
       10,
       true,
       {1, 0, 2},
       {0, 1, 0},
       10},
      {"box exactly at the maximum distance counts",
       [&](Scene& s) {
         // The near face is at 5 - 1 = 4, equal to the limit, so the limit is inclusive.
         object(s, {0, 0, 5})->addComponent<BoxCollider>()->size = {2, 2, 2};
       },
       Ray({0, 0, 0}, forward),
       4,
       true,
       {0, 0, 4},
       {0, 0, -1},
       4},
      {"beyond the maximum distance",
       [&](Scene& s) { groundQuad(*object(s, {})->addComponent<MeshCollider>()); },
       Ray({1, 10, 2}, down), 9.99f, false},
      {"behind the ray",
       [&](Scene& s) {
         object(s, {0, 0, -5})->addComponent<BoxCollider>();
       },
       Ray({0, 0, 0}, forward), inf, false},
      {"starting inside a box",
       [&](Scene& s) {
         // For a ray that starts within a box, the exit face ahead is not reported. The sphere
         // below follows the same rule.
         object(s, {0, 0, 0})->addComponent<BoxCollider>();
       },
       Ray({0, 0, 0}, forward), inf, false},
      {"starting inside a sphere",
       [&](Scene& s) {
         object(s, {0, 0, 0})->addComponent<SphereCollider>();
       },
       Ray({0, 0, 0}, forward), inf, false},
      {"starting inside a closed mesh hits its inner side",
       [&](Scene& s) {
         // Unlike the box and sphere, a mesh is hit from within, here on the wall at z = 1. Its
         // outward normal is +z, and the reported one is turned against the ray.
         object(s, {0, 0, 0})->addComponent<MeshCollider>()->setBox({2, 2, 2});
       },
       Ray({0, 0, 0}, forward),
       inf,
       true,
       {0, 0, 1},
       {0, 0, -1},
       1},
      {"far away with an infinite ray",
       [&](Scene& s) {
         object(s, {0, 0, 50000})->addComponent<BoxCollider>()->size = {2, 2, 2};
       },
       Ray({0, 0, 0}, forward),
       inf,
       true,
       {0, 0, 49999},
       {0, 0, -1},
       49999},
      {"a box flattened into a floor",
       [&](Scene& s) {
         // Scale 0 in y leaves a sheet at y = 0, reaching from -1 to 1 in x and z. Such a scale
         // has no inverse, yet the hit must still have a finite point and a unit normal.
         object(s, {})->transform().setLocalScale({1, 0, 1});
         s.find("Shape")->addComponent<BoxCollider>()->size = {2, 2, 2};
       },
       Ray({0.5f, 10, 0.5f}, down),
       inf,
       true,
       {0.5f, 0, 0.5f},
       {0, 1, 0},
       10},
  };
  for (const ShapeCase& c : cases) {
    Scene scene;
    c.build(scene);
    scene.service<PhysicsWorld>().syncTransforms();  // fields were set after the colliders joined
    auto hit = scene.service<PhysicsWorld>().raycast(c.ray, c.maxDistance);
    // A wrong hit or miss ends the whole test here, so later rows do not run.
    ASSERT_EQ(hit.has_value(), c.hits) << c.name;
    if (!hit) continue;
    expectNear(hit->point, c.point, std::string(c.name) + ": point");
    expectNear(hit->normal, c.normal, std::string(c.name) + ": normal");
    EXPECT_NEAR(hit->distance, c.distance, kTol) << c.name;
    ASSERT_TRUE(hit->collider) << c.name;
    EXPECT_EQ(hit->object.get(), &hit->collider->sceneObject()) << c.name;
  }
}

TEST(RaycastShapes, DegenerateQueriesHitNothing) {
  Scene scene;
  // The box spans -50 to 50 on each axis, so a ray along +z from z = -200 meets it.
  scene.createObject("Box")->addComponent<BoxCollider>()->size = {100, 100, 100};
  auto& world = scene.service<PhysicsWorld>();
  world.syncTransforms();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Vector3 outside{0, 0, -200};
  Ray zero;
  zero.origin = outside;  // direction (0, 0, 0)
  Ray nanDirection;
  nanDirection.origin = outside;
  nanDirection.direction = {nan, 0, 1};
  const Ray nanOrigin({nan, 0, 0}, {0, 0, 1});
  EXPECT_TRUE(world.raycast(Ray(outside, {0, 0, 1})));  // the setup does hit
  EXPECT_FALSE(world.raycast(zero));
  EXPECT_FALSE(world.raycast(nanDirection));
  EXPECT_FALSE(world.raycast(nanOrigin));
  EXPECT_FALSE(world.raycast(Ray(outside, {0, 0, 1}), -1));
  // Comparisons with NaN are false, so a check written as distance > limit would let this hit
  // through.
  EXPECT_FALSE(world.raycast(Ray(outside, {0, 0, 1}), nan));
  EXPECT_TRUE(world.raycastAll(nanOrigin).empty());
}

TEST(RaycastShapes, UnnormalisedDirectionStillMeasuresWorldDistance) {
  Scene scene;
  scene.createObject("Box")->addComponent<BoxCollider>()->size = {2, 2, 2};
  Ray ray;
  ray.origin = {0, 0, -10};
  ray.direction = {0, 0, 4};  // written directly, not through the normalising constructor
  scene.service<PhysicsWorld>().syncTransforms();
  auto hit = scene.service<PhysicsWorld>().raycast(ray);
  ASSERT_TRUE(hit);
  // The face at z = -1 is 9 units away. Counting in lengths of the direction vector would give 9 /
  // 4 = 2.25.
  EXPECT_NEAR(hit->distance, 9, kTol);
  expectNear(hit->point, {0, 0, -1}, "point");
}

TEST(RaycastShapes, NonFinitePlacementLeavesTheWorldSound) {
  Scene scene;
  SceneObject* broken = scene.createObject("Broken");
  // An object with an infinite scale has to stay out of the results without hiding the finite box
  // behind it.
  broken->transform().setLocalScale({std::numeric_limits<float>::infinity(), 1, 1});
  broken->addComponent<BoxCollider>();
  scene.createObject("Sound")->transform().setLocalPosition({0, 0, 5});
  scene.find("Sound")->addComponent<BoxCollider>()->size = {2, 2, 2};
  scene.service<PhysicsWorld>().syncTransforms();
  auto hit = scene.service<PhysicsWorld>().raycast(Ray({0, 0, 0}, {0, 0, 1}));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object.get(), scene.find("Sound"));
  // Once its scale is finite again, the broken one takes part.
  broken->transform().setLocalScale({1, 1, 1});
  // At the origin the ray would start inside this box and not report it, so it moves to z = 2,
  // ahead of the other box's face at z = 4.
  broken->transform().setLocalPosition({0, 0, 2});
  scene.service<PhysicsWorld>().syncTransforms();
  hit = scene.service<PhysicsWorld>().raycast(Ray({0, 0, 0}, {0, 0, 1}));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object.get(), broken);
}

}  // namespace
}  // namespace adv
