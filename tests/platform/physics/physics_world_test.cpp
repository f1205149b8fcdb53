// Which colliders a ray cast sees: layer masks, triggers, order of hits, and colliders
// that are switched off, deactivated, destroyed, moved or reshaped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/sphere_collider.h"
#include "platform/scene/scene.h"

namespace adv {
namespace {

// Every distance below is measured along this ray from the origin, so a box straight ahead is hit
// at its z less half its depth: a box of depth 1 at z = 5 gives 4.5.
const Ray kAlongZ({0, 0, 0}, {0, 0, 1});

// Boxes keep x = y = 0 and so lie in the path of kAlongZ. The collider is returned so that a test
// can switch it off, reshape it or make it a trigger afterwards.
BoxCollider* boxAt(Scene& scene, const std::string& name, float z, int layer = 0) {
  SceneObject* o = scene.createObject(name);
  o->transform().setLocalPosition({0, 0, z});
  o->setLayer(layer);
  return o->addComponent<BoxCollider>();
}

// A hit may outlive its object, so the reference is tested before the name is read.
std::vector<std::string> namesOf(const std::vector<RaycastHit>& hits) {
  std::vector<std::string> out;
  for (auto& h : hits) out.push_back(h.object ? h.object->name() : "<gone>");
  return out;
}

// A miss reads as "", which no object here is named, so hits and misses can be compared alike. The
// object is read without a test because the hit comes from a query made just now.
std::string nearest(Scene& scene, uint32_t mask = kDefaultRaycastLayers,
                    QueryTriggers triggers = QueryTriggers::UseWorldSetting) {
  auto hit =
      scene.service<PhysicsWorld>().raycast(kAlongZ, PhysicsWorld::kInfinity, mask, triggers);
  return hit ? hit->object->name() : "";
}

// Frame numbers and times run on between calls, so pass as `from` the first frame not yet run: (0,
// 1) is followed by (1, 1).
void runFrames(Scene& scene, int from, int count) {
  for (int f = from; f < from + count; ++f) scene.runFrame(f, f / 60.0, 1 / 60.0);
}

TEST(PhysicsWorld, LayerMasksChooseWhatIsHit) {
  Scene scene;
  boxAt(scene, "IgnoreRaycast", 2, kIgnoreRaycastLayer);
  boxAt(scene, "Ground", 4, 8);
  boxAt(scene, "Default", 6, 0);
  struct Row {
    const char* name;
    uint32_t mask;
    std::vector<std::string> hits;
  };
  const Row rows[] = {
      {"default mask skips Ignore Raycast", kDefaultRaycastLayers, {"Ground", "Default"}},
      {"every layer", kAllLayers, {"IgnoreRaycast", "Ground", "Default"}},
      {"Ignore Raycast asked for by name", 1u << kIgnoreRaycastLayer, {"IgnoreRaycast"}},
      {"one layer", 1u << 8, {"Ground"}},
      {"no layer", 0, {}},
  };
  // One expected list serves both queries: the nearest hit must be its front, or "" when the list
  // is empty.
  for (const Row& row : rows) {
    auto all = scene.service<PhysicsWorld>().raycastAll(kAlongZ, PhysicsWorld::kInfinity, row.mask);
    EXPECT_EQ(namesOf(all), row.hits) << row.name;
    EXPECT_EQ(nearest(scene, row.mask), row.hits.empty() ? "" : row.hits.front()) << row.name;
  }
  // A layer change is seen by the next query.
  scene.find("Ground")->setLayer(kIgnoreRaycastLayer);
  // No frame is run after the layer change. Ground has joined the layer that the default mask
  // leaves out, so the ray passes on to z = 6.
  EXPECT_EQ(nearest(scene), "Default");
}

TEST(PhysicsWorld, HitsComeNearestFirstWhateverTheOrderOfCreation) {
  Scene scene;
  boxAt(scene, "Far", 9);
  boxAt(scene, "Near", 3);
  boxAt(scene, "Middle", 6);
  SceneObject* side = scene.createObject("Aside");
  // Its z lies between Near and Middle, but at x = 5 it is beside the ray, so it must be missing
  // from the list rather than sorted into it.
  side->transform().setLocalPosition({5, 0, 4});
  side->addComponent<SphereCollider>();
  auto& world = scene.service<PhysicsWorld>();
  EXPECT_EQ(namesOf(world.raycastAll(kAlongZ)),
            (std::vector<std::string>{"Near", "Middle", "Far"}));
  // The near faces are at 2.5, 5.5 and 8.5, so a limit of 7 leaves out only Far.
  EXPECT_EQ(namesOf(world.raycastAll(kAlongZ, 7)), (std::vector<std::string>{"Near", "Middle"}));
  EXPECT_EQ(nearest(scene), "Near");
}

TEST(PhysicsWorld, TriggersAreHitUnlessQueriesSayOtherwise) {
  Scene scene;
  // The trigger stands in front of the solid box, so the name of the nearest hit tells whether
  // triggers counted.
  boxAt(scene, "Trigger", 2)->isTrigger = true;
  boxAt(scene, "Solid", 5);
  auto& world = scene.service<PhysicsWorld>();
  EXPECT_EQ(nearest(scene), "Trigger");
  // The argument outranks the world's setting in both directions: here it ignores triggers while
  // the world still hits them, and the last check does the reverse.
  EXPECT_EQ(nearest(scene, kAllLayers, QueryTriggers::Ignore), "Solid");
  world.queriesHitTriggers = false;
  EXPECT_EQ(nearest(scene), "Solid");
  EXPECT_EQ(nearest(scene, kAllLayers, QueryTriggers::Hit), "Trigger");
}

TEST(PhysicsWorld, OnlyLiveCollidersAreHit) {
  Scene scene;
  BoxCollider* front = boxAt(scene, "Front", 2);
  boxAt(scene, "Back", 5);
  SceneObject* holder = scene.createObject("Holder");
  SceneObject* child = scene.createObject("Child", holder);
  // The sphere reaches from z = 0.75 to 1.25, clear of Front, whose near face is at 1.5. The order
  // is Child, Front, Back, and each step below uncovers the next.
  child->transform().setLocalPosition({0, 0, 1});
  child->addComponent<SphereCollider>()->radius = 0.25f;

  EXPECT_EQ(nearest(scene), "Child");
  holder->setActive(false);  // the parent's state is enough
  EXPECT_EQ(nearest(scene), "Front");
  // This switches off the component alone, where the step above switched off an object. Queries
  // see either change without a frame in between.
  front->setEnabled(false);
  EXPECT_EQ(nearest(scene), "Back");
  front->setEnabled(true);
  holder->setActive(true);
  EXPECT_EQ(nearest(scene), "Child");

  // Destruction takes effect at the end of the frame; a hit kept from before reads none.
  auto kept = scene.service<PhysicsWorld>().raycast(kAlongZ);
  child->destroy();
  front->destroy();
  runFrames(scene, 0, 1);
  EXPECT_FALSE(kept->collider);
  EXPECT_FALSE(kept->object);
  EXPECT_EQ(nearest(scene), "Back");
  // The count shows that destroyed colliders have left the world, not merely that rays pass them
  // by.
  EXPECT_EQ(scene.service<PhysicsWorld>().colliderCount(), 1u);
}

TEST(PhysicsWorld, CollidersFollowTheirObjectsFromFrameToFrame) {
  Scene scene;
  SceneObject* rig = scene.createObject("Rig");
  SceneObject* door = scene.createObject("Door", rig);
  door->transform().setLocalPosition({0, 0, 5});
  BoxCollider* box = door->addComponent<BoxCollider>();
  auto& world = scene.service<PhysicsWorld>();
  // A miss gives -1, which no real hit can have as its distance.
  auto distance = [&] {
    auto hit = world.raycast(kAlongZ);
    return hit ? hit->distance : -1.0f;
  };
  runFrames(scene, 0, 1);
  EXPECT_NEAR(distance(), 4.5f, 1e-4f);

  rig->transform().setLocalPosition({0, 0, 2});  // moving the parent carries the child
  EXPECT_NEAR(distance(), 4.5f, 1e-4f);          // not yet: the world syncs by frame
  runFrames(scene, 1, 1);
  // The parent's 2 plus the child's 5, less half the depth, makes 6.5.
  EXPECT_NEAR(distance(), 6.5f, 1e-4f);

  // The parent's scale stretches the child's offset as well as its box: the centre is at 2 + 2 * 5
  // = 12 and half the depth is 1, so the near face is at 11.
  rig->transform().setLocalScale({1, 1, 2});
  world.syncTransforms();  // or at once, on request
  EXPECT_NEAR(distance(), 11, 1e-4f);

  // The new centre is at 2 + 2 * (5 - 1) = 10 and half the depth is 2 * 1.5 = 3, so the near face
  // comes to 7.
  box->size = {1, 1, 3};  // a field change reshapes it
  box->center = {0, 0, -1};
  runFrames(scene, 2, 1);
  EXPECT_NEAR(distance(), 7, 1e-4f);

  door->transform().setLocalPosition({0, 3, 5});  // out of the ray's way
  runFrames(scene, 3, 1);
  EXPECT_EQ(distance(), -1.0f);
}

// Moves its object every update, as a walking character does.
struct Mover : Component {
  ADV_COMPONENT(Mover, "Mover")
  void onUpdate() override { transform().translate({0, 0, 1}); }
};

TEST(PhysicsWorld, AColliderMovedByAnUpdateIsSeenAfterTheFrame) {
  Scene scene;
  SceneObject* o = scene.createObject("Walker");
  o->transform().setLocalPosition({0, 0, 5});
  o->addComponent<BoxCollider>();
  o->addComponent<Mover>();
  runFrames(scene, 0, 3);  // three updates: the box is now at z = 8
  auto hit = scene.service<PhysicsWorld>().raycast(kAlongZ);
  ASSERT_TRUE(hit);
  // The third move counts already, so colliders are synced after the updates of a frame; a sync
  // before them would still give 6.5.
  EXPECT_NEAR(hit->distance, 7.5f, 1e-4f);
}

}  // namespace
}  // namespace adv
