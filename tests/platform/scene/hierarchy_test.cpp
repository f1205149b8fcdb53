#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/scene.h"
#include "tests/platform/scene/probe.h"

namespace adv {
namespace {

using testkit::Journal;
using testkit::Probe;

// Room/Shelf/Key, Room/Lamp, Hall/Key, Attic/Key with Attic inactive; Shelf and every Key
// are tagged "up".
class Hierarchy : public ::testing::Test {
 protected:
  // Creation order is sibling order, so the roots are Room, Hall, Attic. Adding or reordering
  // objects here changes what the searches are expected to find first.
  Hierarchy() {
    room = scene.createObject("Room");
    shelf = scene.createObject("Shelf", room);
    roomKey = scene.createObject("Key", shelf);
    lamp = scene.createObject("Lamp", room);
    hall = scene.createObject("Hall");
    hallKey = scene.createObject("Key", hall);
    attic = scene.createObject("Attic");
    atticKey = scene.createObject("Key", attic);
    attic->setActive(false);
    for (auto* o : {shelf, roomKey, hallKey, atticKey}) o->setTag("up");
  }
  Journal j;  // outlives the scene, which writes to it when it unloads
  Scene scene;
  SceneObject *room, *shelf, *roomKey, *lamp, *hall, *hallKey, *attic, *atticKey;
};

TEST_F(Hierarchy, FindGoesDepthFirstAndSeesOnlyActiveObjects) {
  EXPECT_EQ(scene.find("Key"), roomKey);  // depth first: Room's subtree before Hall
  // A parent is visited before its children, so Shelf wins over the Key inside it.
  EXPECT_EQ(scene.findWithTag("up"), shelf);
  EXPECT_EQ(scene.findAllWithTag("up"), (std::vector<SceneObject*>{shelf, roomKey, hallKey}));
  EXPECT_EQ(scene.find("Attic"), nullptr);
  EXPECT_EQ(scene.find("Nothing"), nullptr);
  EXPECT_TRUE(scene.findAllWithTag("none").empty());

  // This hides the Key below Shelf as well, which makes Hall's Key the first match.
  shelf->setActive(false);
  EXPECT_EQ(scene.find("Key"), hallKey);
  EXPECT_EQ(scene.findWithTag("up"), hallKey);
  attic->setActive(true);
  EXPECT_EQ(scene.findAllWithTag("up"), (std::vector<SceneObject*>{hallKey, atticKey}));

  hall->setSiblingIndex(0);  // searches follow sibling order
  shelf->setActive(true);
  EXPECT_EQ(scene.find("Key"), hallKey);
}

TEST_F(Hierarchy, PathsNameObjectsFromTheRoot) {
  EXPECT_EQ(roomKey->path(), "/Room/Shelf/Key");
  EXPECT_EQ(hall->path(), "/Hall");
  // A name containing a slash is followed as a path, with or without the leading slash.
  EXPECT_EQ(scene.find("Room/Shelf/Key"), roomKey);
  EXPECT_EQ(scene.find("/Hall/Key"), hallKey);
  EXPECT_EQ(room->findChild("Shelf/Key"), roomKey);
  EXPECT_EQ(room->findChild("Key"), nullptr);  // only direct children by name
  EXPECT_EQ(room->findChild(""), nullptr);
  // A path search needs the object active; findByPath does not.
  EXPECT_EQ(scene.find("Attic/Key"), nullptr);
  EXPECT_EQ(scene.findByPath("/Attic/Key"), atticKey);
  EXPECT_EQ(scene.findByPath("/Room/Nothing"), nullptr);
  EXPECT_EQ(scene.findByPath("/"), nullptr);
}

// Long lists are looked up through a name index: each change that can alter the answer
// (a rename, a reorder, a new or destroyed object, a move to another parent) must show.
TEST(HierarchyPaths, LongSiblingListsFollowEveryChange) {
  Scene scene;
  SceneObject* panel = scene.createObject("Panel");
  std::vector<SceneObject*> items;
  for (int i = 0; i < 200; ++i) items.push_back(scene.createObject("C" + std::to_string(i), panel));
  for (int i = 0; i < 200; i += 7) ASSERT_EQ(panel->findChild("C" + std::to_string(i)), items[i]);
  EXPECT_EQ(scene.findByPath("/Panel/C199"), items[199]);
  EXPECT_EQ(panel->findChild("C200"), nullptr);

  items[5]->setName("Renamed");
  EXPECT_EQ(panel->findChild("C5"), nullptr);
  EXPECT_EQ(panel->findChild("Renamed"), items[5]);
  items[9]->setName("C7");  // two of one name: the first in sibling order
  EXPECT_EQ(panel->findChild("C7"), items[7]);
  items[9]->setSiblingIndex(0);
  EXPECT_EQ(panel->findChild("C7"), items[9]);
  SceneObject* late = scene.createObject("Late", panel);
  EXPECT_EQ(panel->findChild("Late"), late);
  items[9]->setParent(nullptr);
  EXPECT_EQ(panel->findChild("C7"), items[7]);
  EXPECT_EQ(scene.findByPath("/C7"), items[9]);
  EXPECT_EQ(panel->findChild("C100"), items[100]);
  items[100]->destroy();
  scene.runFrame(0, 0, 1.0 / 60);
  EXPECT_EQ(panel->findChild("C100"), nullptr);
  EXPECT_EQ(panel->findChild("C101"), items[101]);

  // Many roots of one name: a path goes on from the first of them that has its next part.
  std::vector<SceneObject*> rooms;
  for (int i = 0; i < 100; ++i) rooms.push_back(scene.createObject(i % 2 ? "Room" : "Hall"));
  SceneObject* door = scene.createObject("Door", rooms[51]);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(scene.findByPath("/Room/Door"), door);
  EXPECT_EQ(scene.findByPath("/Room"), rooms[1]);
  EXPECT_EQ(scene.findByPath("/Hall/Door"), nullptr);
}

TEST_F(Hierarchy, SiblingIndexMovesAmongSiblingsClamped) {
  auto* extra = scene.createObject("Extra", room);
  EXPECT_EQ(room->children(), (std::vector<SceneObject*>{shelf, lamp, extra}));
  EXPECT_EQ(extra->siblingIndex(), 2);
  extra->setSiblingIndex(0);
  EXPECT_EQ(room->children(), (std::vector<SceneObject*>{extra, shelf, lamp}));
  // Past the end means the last place, here index 2; a negative index means the first.
  extra->setSiblingIndex(99);
  EXPECT_EQ(room->children(), (std::vector<SceneObject*>{shelf, lamp, extra}));
  extra->setSiblingIndex(-3);
  EXPECT_EQ(extra->siblingIndex(), 0);

  // Roots have sibling indexes too, counted among the scene's roots.
  EXPECT_EQ(attic->siblingIndex(), 2);
  attic->setSiblingIndex(1);
  EXPECT_EQ(scene.roots(), (std::vector<SceneObject*>{room, attic, hall}));
  EXPECT_EQ(room->child(5), nullptr);
  EXPECT_EQ(room->child(-1), nullptr);
}

// Sibling places are kept between questions: after every kind of change, each object's
// place is still where it stands among its siblings.
TEST_F(Hierarchy, SiblingIndexFollowsEveryChangeToTheSiblings) {
  // The objects out of place, everywhere in the scene.
  auto places = [&] {
    std::string out;
    std::function<void(const std::vector<SceneObject*>&)> visit = [&](const auto& list) {
      for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]->siblingIndex() != static_cast<int>(i)) out += list[i]->name() + " ";
        visit(list[i]->children());
      }
    };
    visit(scene.roots());
    return out;
  };
  ASSERT_EQ(places(), "");
  lamp->setSiblingIndex(0);
  EXPECT_EQ(places(), "");
  ASSERT_TRUE(lamp->setParent(hall));
  EXPECT_EQ(places(), "");
  ASSERT_TRUE(shelf->setParent(nullptr));
  EXPECT_EQ(places(), "");
  scene.setRootIndex(*shelf, 0);
  EXPECT_EQ(places(), "");
  ASSERT_TRUE(shelf->reorderSiblings({hall, attic, room, shelf}));
  EXPECT_EQ(places(), "");
  scene.createObject("New", room);
  room->child(0)->setSiblingIndex(1);
  EXPECT_EQ(places(), "");
  hall->destroy();
  scene.runFrame(0, 0, 1 / 60.0);
  EXPECT_EQ(places(), "");
}

TEST_F(Hierarchy, ReorderingSiblingsTakesEachOfThemExactlyOnce) {
  const std::vector<SceneObject*> before = scene.roots();
  EXPECT_FALSE(room->reorderSiblings({room, hall, hall}));       // one twice, one missing
  EXPECT_FALSE(room->reorderSiblings({room, hall, shelf}));      // not a sibling
  EXPECT_FALSE(room->reorderSiblings({room, hall}));             // too few
  EXPECT_FALSE(room->reorderSiblings({room, hall, nullptr}));    // none
  Scene other;
  EXPECT_FALSE(room->reorderSiblings({other.createObject("Room"), hall, attic}));  // elsewhere
  EXPECT_EQ(scene.roots(), before);
  EXPECT_TRUE(room->reorderSiblings({attic, room, hall}));
  EXPECT_EQ(scene.roots(), (std::vector<SceneObject*>{attic, room, hall}));
}

TEST_F(Hierarchy, RootIndexOfAChildIsRefused) {
  // Only roots have a root index; asking to move a child among the roots changes nothing.
  EXPECT_EQ(scene.rootIndex(*shelf), -1);
  scene.setRootIndex(*shelf, 0);
  EXPECT_EQ(scene.roots(), (std::vector<SceneObject*>{room, hall, attic}));
  EXPECT_EQ(shelf->parent(), room);
  EXPECT_EQ(scene.findAllWithTag("up"), (std::vector<SceneObject*>{shelf, roomKey, hallKey}));
}

TEST_F(Hierarchy, ReparentingKeepsTheWorldPlacement) {
  // Lamp lies (0, 1, -4) from Hall in world space. Hall's quarter turn sends its local x axis to
  // world -z, and its scale doubles lengths, so the expected local position is (2, 0.5, 0).
  hall->transform().setPosition({10, 0, 0});
  hall->transform().setEulerAngles({0, 90, 0});
  hall->transform().setLocalScale({2, 2, 2});
  lamp->transform().setPosition({10, 1, -4});
  lamp->transform().setEulerAngles({0, 45, 0});

  ASSERT_TRUE(lamp->setParent(hall));
  EXPECT_EQ(lamp->parent(), hall);
  EXPECT_EQ(hall->children().back(), lamp);
  EXPECT_EQ(room->children(), std::vector<SceneObject*>{shelf});
  Vector3 local = lamp->transform().localPosition();
  EXPECT_NEAR(local.x, 2, 1e-5);
  EXPECT_NEAR(local.y, 0.5, 1e-5);
  EXPECT_NEAR(local.z, 0, 1e-5);
  Vector3 world = lamp->transform().position();
  EXPECT_NEAR(world.x, 10, 1e-5);
  EXPECT_NEAR(world.y, 1, 1e-5);
  EXPECT_NEAR(world.z, -4, 1e-5);
  EXPECT_NEAR(lamp->transform().eulerAngles().y, 45, 1e-3);
  // The local angle is 45 - 90 = -45 degrees, reported as 315.
  EXPECT_NEAR(lamp->transform().localEulerAngles().y, 315, 1e-3);
  // Halved to cancel Hall's scale of 2, which keeps the overall scale at 1.
  EXPECT_NEAR(lamp->transform().localScale().x, 0.5, 1e-6);
  EXPECT_NEAR(lamp->transform().lossyScale().x, 1, 1e-6);

  ASSERT_TRUE(lamp->setParent(nullptr));  // back to a root, appended last
  EXPECT_EQ(scene.roots().back(), lamp);
  // Without a parent, local and world position are the same, so z is the world value -4 again.
  EXPECT_NEAR(lamp->transform().localPosition().z, -4, 1e-5);

  // The local position (10, 1, -4) is now read in Hall's space. Hall's local z axis points along
  // world x, so -4 doubled moves Lamp by -8 from Hall's x of 10.
  ASSERT_TRUE(lamp->setParent(hall, false));  // local values stay
  EXPECT_NEAR(lamp->transform().localPosition().z, -4, 1e-5);
  EXPECT_NEAR(lamp->transform().position().x, 10 - 8, 1e-5);
}

TEST_F(Hierarchy, ReparentingRefusesCyclesAndFollowsTheNewParentsActiveState) {
  // Room's own descendant and Room itself would both close a loop, so the call returns false and
  // Room stays a root.
  EXPECT_FALSE(room->setParent(roomKey));
  EXPECT_FALSE(room->setParent(room));
  EXPECT_EQ(room->parent(), nullptr);

  lamp->addComponent<Probe>(j, "Lamp")->recordPhysics = false;
  ASSERT_TRUE(lamp->setParent(attic));
  EXPECT_FALSE(lamp->activeInHierarchy());
  ASSERT_TRUE(lamp->setParent(hall));
  EXPECT_TRUE(lamp->activeInHierarchy());
  // Moving under the inactive Attic disables the probe at once, and moving to Hall enables it
  // again. Create is not repeated, and start is absent because no frame has run.
  EXPECT_EQ(j, (Journal{"Lamp.create@-1", "Lamp.enable@-1", "Lamp.disable@-1", "Lamp.enable@-1"}));
}

TEST_F(Hierarchy, TagAndLayerDefaultsAndLimits) {
  EXPECT_EQ(room->tag(), "Untagged");
  // An empty tag does not stay empty; it falls back to the default.
  room->setTag("");
  EXPECT_TRUE(room->compareTag("Untagged"));
  EXPECT_TRUE(room->setLayer(31));
  // Refused layers leave the previous value alone, so 31 is still set at the end.
  EXPECT_FALSE(room->setLayer(32));
  EXPECT_FALSE(room->setLayer(-1));
  EXPECT_EQ(room->layer(), 31);
}

}  // namespace
}  // namespace adv
