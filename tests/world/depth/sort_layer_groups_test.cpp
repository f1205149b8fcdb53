// Sorting-layer groups: markers collect their sprites, register with the arrangement, and the
// arrangement moves each group to "g0", "g1", ... by height.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sprites/particle_system.h"
#include "platform/sprites/sprite_renderer.h"
#include "tests/support/loaded_scene.h"
#include "world/depth/scene_object_sort_layer_arrangement_sprite.h"
#include "world/depth/sort_layer_marker.h"

namespace adv {
namespace {

using testkit::LoadedScene;

// One group per height: "/G<i>" carries the marker, its child "Sprite" a sprite tagged
// "layer". The arrangement comes first unless `sorterLast`.
std::string groupsScene(const std::vector<float>& heights, float distance = 0.01f) {
  std::string objects = R"({"name": "Sorter", "components": [
      {"type": "SceneObjectSortLayerArrangementSprite", "distance": )" +
                        std::to_string(distance) + "}]}";
  for (size_t i = 0; i < heights.size(); ++i)
    objects += R"(, {"name": "G)" + std::to_string(i) + R"(", "position": [0, )" +
               std::to_string(heights[i]) + R"(, 0],
        "components": [{"type": "SortLayerMarker"}],
        "children": [{"name": "Sprite", "tag": "layer",
                      "components": [{"type": "SpriteRenderer"}]}]})";
  return R"({"sortingLayers": ["Default", "g0", "g1", "g2", "g3"], "objects": [)" + objects + "]}";
}

std::string layerOf(LoadedScene& w, size_t group) {
  return w.component<SpriteRenderer>("/G" + std::to_string(group) + "/Sprite").sortingLayerName();
}

std::vector<std::string> layersOf(LoadedScene& w, size_t groups) {
  std::vector<std::string> out;
  for (size_t i = 0; i < groups; ++i) out.push_back(layerOf(w, i));
  return out;
}

// The registered groups in the arrangement's order, as group numbers ("201").
std::string listedOrder(LoadedScene& w) {
  std::string out;
  for (auto& o : w.component<SceneObjectSortLayerArrangementSprite>("/Sorter").inViewObjects)
    out += o->name().substr(1);
  return out;
}

struct LayerCase {
  const char* name;
  std::vector<float> heights;
  float distance;
  std::vector<std::string> layers;
  // Highest first; equal heights in the order the groups registered (file order).
  std::string order;
};

TEST(SortLayerGroups, ALayerBeginsWhereTheHeightDropsByAtLeastTheDistance) {
  const LayerCase cases[] = {
      {"one step apart", {2.0f, 1.0f, 0.0f}, 0.01f, {"g0", "g1", "g2"}, "012"},
      {"listed low to high", {0.0f, 1.0f, 2.0f}, 0.01f, {"g2", "g1", "g0"}, "210"},
      {"a chain of close neighbours", {0.012f, 0.006f, 0.0f}, 0.01f, {"g0", "g0", "g0"}, "012"},
      {"exactly the distance apart", {0.01f, 0.0f}, 0.01f, {"g0", "g1"}, "01"},
      {"just under the distance", {0.0099f, 0.0f}, 0.01f, {"g0", "g0"}, "01"},
      {"equal heights share a layer",
       {1.0f, 0.0f, 1.0f, 0.0f},
       0.01f,
       {"g0", "g1", "g0", "g1"},
       "0213"},
      {"equal heights keep file order",
       {3.0f, 3.0f, 5.0f, 3.0f},
       0.01f,
       {"g1", "g1", "g0", "g1"},
       "2013"},
      {"negative heights", {-1.0f, -3.0f, -2.0f}, 0.01f, {"g0", "g2", "g1"}, "021"},
      {"a wider distance", {1.0f, 0.6f, 0.0f, 2.0f}, 0.5f, {"g1", "g1", "g2", "g0"}, "3012"},
      {"a single group", {5.0f}, 0.01f, {"g0"}, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadedScene w(groupsScene(c.heights, c.distance));
    w.step(2);
    EXPECT_EQ(layersOf(w, c.heights.size()), c.layers);
    EXPECT_EQ(listedOrder(w), c.order);
    w.step(3);  // the same every frame
    EXPECT_EQ(layersOf(w, c.heights.size()), c.layers);
    EXPECT_EQ(listedOrder(w), c.order);
  }
}

TEST(SortLayerGroups, GroupsFollowTheirHeightFrameByFrame) {
  LoadedScene w(groupsScene({2.0f, 1.0f, 0.0f}));
  w.step(2);
  w.object("/G0").transform().setPosition({0, -1, 0});
  w.step();
  EXPECT_EQ(layersOf(w, 3), (std::vector<std::string>{"g2", "g0", "g1"}));
  auto& marker = w.component<SortLayerMarker>("/G0");
  EXPECT_EQ(marker.layers(), std::vector<std::string>{"g2"});
}

TEST(SortLayerGroups, HeightIsTheWorldHeight) {
  // Inside a shelf moved up, turned and scaled by -0.5 in y, the group at local y 2 stands
  // at world y 2 and the one at local y -3 at 4.5: above the root group at 3.
  LoadedScene w(R"({"sortingLayers": ["Default", "g0", "g1", "g2"], "objects": [
    {"name": "Sorter", "components": [{"type": "SceneObjectSortLayerArrangementSprite"}]},
    {"name": "Root", "position": [0, 3, 0], "components": [{"type": "SortLayerMarker"}],
     "children": [{"name": "Sprite", "tag": "layer", "components": [{"type": "SpriteRenderer"}]}]},
    {"name": "Shelf", "position": [1, 3, 0], "rotation": [0, 40, 0], "scale": [2, -0.5, 1],
     "children": [
       {"name": "Low", "position": [0, 2, 0], "components": [{"type": "SortLayerMarker"}],
        "children": [{"name": "Sprite", "tag": "layer",
                      "components": [{"type": "SpriteRenderer"}]}]},
       {"name": "High", "position": [0, -3, 0], "components": [{"type": "SortLayerMarker"}],
        "children": [{"name": "Sprite", "tag": "layer",
                      "components": [{"type": "SpriteRenderer"}]}]}]}]})");
  w.step(2);
  EXPECT_EQ(w.component<SpriteRenderer>("/Shelf/High/Sprite").sortingLayerName(), "g0");
  EXPECT_EQ(w.component<SpriteRenderer>("/Root/Sprite").sortingLayerName(), "g1");
  EXPECT_EQ(w.component<SpriteRenderer>("/Shelf/Low/Sprite").sortingLayerName(), "g2");
}

TEST(SortLayerGroups, CollectsTaggedDescendantsInPreOrderAndItselfLast) {
  // Root (tagged, with a sprite) > A (layer, sprite) > A1 (layer, particles)
  //                              > B (untagged, inactive) > B1 (layer, sprite and particles)
  //                              > C (layer, inactive, particle system without a renderer)
  //                              > D (layer, nothing to draw)
  LoadedScene w(R"({"objects": [
    {"name": "Sorter", "components": [{"type": "SceneObjectSortLayerArrangementSprite"}]},
    {"name": "Root", "tag": "layer", "components": [{"type": "SortLayerMarker"},
                                                    {"type": "SpriteRenderer"}],
     "children": [
       {"name": "A", "tag": "layer", "components": [{"type": "SpriteRenderer"}],
        "children": [{"name": "A1", "tag": "layer",
                      "components": [{"type": "ParticleSystem"},
                                     {"type": "ParticleSystemRenderer"}]}]},
       {"name": "B", "active": false, "components": [{"type": "SpriteRenderer"}],
        "children": [{"name": "B1", "tag": "layer",
                      "components": [{"type": "SpriteRenderer"}, {"type": "ParticleSystem"},
                                     {"type": "ParticleSystemRenderer"}]}]},
       {"name": "C", "tag": "layer", "active": false, "components": [{"type": "ParticleSystem"}]},
       {"name": "D", "tag": "layer"}]}]})");
  w.step();
  auto& marker = w.component<SortLayerMarker>("/Root");
  std::vector<std::string> paths;
  for (auto& o : marker.sortObjects()) paths.push_back(o->path());
  // Inactive objects belong to the group too.
  EXPECT_EQ(paths, (std::vector<std::string>{"/Root/A", "/Root/A/A1", "/Root/B/B1", "/Root/C",
                                             "/Root/D", "/Root"}));
  EXPECT_EQ(marker.layers(), std::vector<std::string>(6, ""));

  marker.setSortedLayer("g7");
  // One name per renderer moved: A, A1, B1's sprite, B1's particles, Root. The read-out
  // grows rather than overflow when an object carries two renderers.
  EXPECT_EQ(marker.layers(), (std::vector<std::string>{"g7", "g7", "g7", "g7", "g7", ""}));
  marker.setSortedLayer("g1");
  EXPECT_EQ(marker.layers(), (std::vector<std::string>{"g1", "g1", "g1", "g1", "g1", ""}));
  EXPECT_EQ(w.component<SpriteRenderer>("/Root/A").sortingLayerName(), "g1");
  EXPECT_EQ(w.component<ParticleSystemRenderer>("/Root/A/A1").sortingLayerName(), "g1");
  EXPECT_EQ(w.component<SpriteRenderer>("/Root/B/B1").sortingLayerName(), "g1");
  EXPECT_EQ(w.component<ParticleSystemRenderer>("/Root/B/B1").sortingLayerName(), "g1");
  EXPECT_EQ(w.component<SpriteRenderer>("/Root").sortingLayerName(), "g1");
  // Untagged sprites are not part of the group.
  EXPECT_EQ(w.component<SpriteRenderer>("/Root/B").sortingLayerName(), "Default");
}

TEST(SortLayerGroups, RecollectingPicksUpLaterSpritesAndSkipsDestroyedOnes) {
  LoadedScene w(groupsScene({1.0f}));
  w.step(2);
  SceneObject& group = w.object("/G0");
  SceneObject* late = w.scene->createObject("Late", &group);
  late->setTag("layer");
  auto* lateSprite = late->addComponent<SpriteRenderer>();
  w.step();
  EXPECT_EQ(lateSprite->sortingLayerName(), "Default");  // not collected yet

  auto& marker = w.component<SortLayerMarker>("/G0");
  marker.getSprites();
  w.step();
  EXPECT_EQ(lateSprite->sortingLayerName(), "g0");
  EXPECT_EQ(marker.layers(), (std::vector<std::string>{"g0", "g0"}));

  // A destroyed entry is skipped: the next name goes to the first live renderer.
  w.object("/G0/Sprite").destroy();
  w.step();
  marker.setSortedLayer("g3");
  EXPECT_EQ(lateSprite->sortingLayerName(), "g3");
  EXPECT_EQ(marker.layers(), (std::vector<std::string>{"g3", "g0"}));
}

TEST(SortLayerGroups, TheReadOutShowsTheMovesSinceItWasLastSetWhenItIsRead) {
  // Nothing reads the read-out between the moves: what each move wrote still shows.
  LoadedScene w(R"({"objects": [{"name": "G", "components": [{"type": "SortLayerMarker"}],
    "children": [{"name": "A", "tag": "layer", "components": [{"type": "SpriteRenderer"}]},
                 {"name": "B", "tag": "layer", "components": [{"type": "SpriteRenderer"}]}]}]})");
  w.step();
  auto& marker = w.component<SortLayerMarker>("/G");
  marker.setSortedLayer("g1");
  w.object("/G/A").destroy();
  w.step();
  // One renderer left: the second entry keeps the longer move's name.
  marker.setSortedLayer("g2");
  EXPECT_EQ(marker.layers(), (std::vector<std::string>{"g2", "g1"}));

  // Setting the read-out or recollecting the group replaces what the moves wrote.
  marker.setSortedLayer("g3");
  marker.setLayers({"x", "y", "z"});
  EXPECT_EQ(marker.layers(), (std::vector<std::string>{"x", "y", "z"}));
  marker.setSortedLayer("g3");
  marker.getSprites();
  EXPECT_EQ(marker.layers(), std::vector<std::string>{""});
  EXPECT_EQ(w.component<SpriteRenderer>("/G/B").sortingLayerName(), "g3");
}

TEST(SortLayerGroups, AMarkerWaitsForAnArrangementAndAGoneGroupKeepsItsLastLayer) {
  // No arrangement yet: the markers run but register nowhere.
  LoadedScene w(R"({"objects": [
    {"name": "G0", "position": [0, 1, 0], "components": [{"type": "SortLayerMarker"}],
     "children": [{"name": "Sprite", "tag": "layer", "components": [{"type": "SpriteRenderer"}]}]},
    {"name": "G1", "position": [0, 2, 0], "components": [{"type": "SortLayerMarker"}],
     "children": [{"name": "Sprite", "tag": "layer", "components": [{"type": "SpriteRenderer"}]}]}
  ]})");
  w.step(3);
  EXPECT_FALSE(w.component<SortLayerMarker>("/G0").registered());
  EXPECT_EQ(layerOf(w, 0), "Default");

  auto* sorter =
      w.scene->createObject("Sorter")->addComponent<SceneObjectSortLayerArrangementSprite>();
  EXPECT_EQ(SceneObjectSortLayerArrangementSprite::instance.get(), sorter);
  w.step();  // the markers register
  EXPECT_TRUE(w.component<SortLayerMarker>("/G0").registered());
  w.step();  // the arrangement sorts
  EXPECT_EQ(layersOf(w, 2), (std::vector<std::string>{"g1", "g0"}));

  // Without its marker the lower group drops out: raised above G1 it keeps "g1".
  w.component<SortLayerMarker>("/G0").destroy();
  w.step();
  EXPECT_EQ(sorter->inViewObjects.size(), 1u);
  w.object("/G0").transform().setPosition({0, 5, 0});
  w.step(2);
  EXPECT_EQ(layersOf(w, 2), (std::vector<std::string>{"g1", "g0"}));
}

TEST(SortLayerGroups, OnlyTheLastCreatedArrangementReceivesMarkers) {
  LoadedScene w(R"({"objects": [
    {"name": "First", "components": [{"type": "SceneObjectSortLayerArrangementSprite"}]},
    {"name": "Second", "components": [{"type": "SceneObjectSortLayerArrangementSprite"}]},
    {"name": "G0", "components": [{"type": "SortLayerMarker"}]}]})");
  w.step();
  EXPECT_TRUE(w.component<SceneObjectSortLayerArrangementSprite>("/First").inViewObjects.empty());
  EXPECT_EQ(w.component<SceneObjectSortLayerArrangementSprite>("/Second").inViewObjects.size(), 1u);

  // Once it is gone the instance reads as none.
  w.object("/Second").destroy();
  w.step();
  EXPECT_EQ(SceneObjectSortLayerArrangementSprite::instance.get(), nullptr);
}

TEST(SortLayerGroups, AddAndRemoveKeepTheListFreeOfDuplicates) {
  LoadedScene w(groupsScene({1.0f, 0.0f}));
  w.step(2);
  auto& sorter = w.component<SceneObjectSortLayerArrangementSprite>("/Sorter");
  SceneObject* g0 = &w.object("/G0");
  SceneObject* g1 = &w.object("/G1");
  ASSERT_EQ(sorter.inViewObjects.size(), 2u);
  sorter.add(g0);
  sorter.add(nullptr);
  EXPECT_EQ(sorter.inViewObjects.size(), 2u);
  sorter.remove(g1);
  sorter.remove(g1);
  sorter.remove(nullptr);
  ASSERT_EQ(sorter.inViewObjects.size(), 1u);
  EXPECT_EQ(sorter.inViewObjects[0].get(), g0);
}

// Groups that go in one destroy phase (their objects, or only their markers) leave the list
// together by the end of that frame, the others keeping their order; an object listed twice
// loses one entry for each time it asks to leave.
TEST(SortLayerGroups, GroupsThatGoTogetherLeaveTheListByTheEndOfTheirFrame) {
  LoadedScene w(groupsScene({5, 4, 3, 2, 1, 0}, 0.01f));
  w.step(2);
  auto& sorter = w.component<SceneObjectSortLayerArrangementSprite>("/Sorter");
  ASSERT_EQ(listedOrder(w), "012345");
  SceneObject& g3 = w.object("/G3");
  sorter.inViewObjects.emplace_back(&g3);  // content lists G3 a second time
  w.object("/G1").destroy();
  w.object("/G4").destroy();
  w.component<SortLayerMarker>("/G5").destroy();
  w.step();
  ASSERT_EQ(sorter.inViewObjects.size(), 4u);
  EXPECT_EQ(sorter.inViewObjects[0]->name(), "G0");
  EXPECT_EQ(sorter.inViewObjects[1]->name(), "G2");
  EXPECT_EQ(sorter.inViewObjects[2]->name(), "G3");
  EXPECT_EQ(sorter.inViewObjects[3].get(), &g3);

  // With a second marker, G3 asks to leave twice as it goes: both its entries leave.
  g3.addComponent<SortLayerMarker>();
  w.step();
  g3.destroy();
  w.object("/G0").destroy();
  w.step();
  ASSERT_EQ(sorter.inViewObjects.size(), 1u);
  EXPECT_EQ(sorter.inViewObjects[0]->name(), "G2");
  w.step();
  EXPECT_EQ(layerOf(w, 2), "g0");
}

TEST(SortLayerGroups, ASpriteInTwoGroupsEndsInTheLayerOfTheLaterGroupInTheList) {
  // Inner's sprite belongs to Outer's group too; Mid keeps the groups in separate layers.
  LoadedScene w(R"({"objects": [
    {"name": "Sorter", "components": [{"type": "SceneObjectSortLayerArrangementSprite"}]},
    {"name": "Outer", "position": [0, 2, 0], "components": [{"type": "SortLayerMarker"}],
     "children": [{"name": "Inner", "position": [0, -2, 0],
                   "components": [{"type": "SortLayerMarker"}],
                   "children": [{"name": "Sprite", "tag": "layer",
                                 "components": [{"type": "SpriteRenderer"}]}]}]},
    {"name": "Mid", "position": [0, 1, 0], "components": [{"type": "SortLayerMarker"}]}]})");
  auto& shared = w.component<SpriteRenderer>("/Outer/Inner/Sprite");
  w.step(2);
  EXPECT_EQ(shared.sortingLayerName(), "g2");  // Outer g0, Mid g1, Inner g2
  w.object("/Outer/Inner").transform().setPosition({0, 3, 0});
  w.step();
  EXPECT_EQ(shared.sortingLayerName(), "g1");  // Inner g0, Outer g1, Mid g2
  EXPECT_EQ(w.component<SortLayerMarker>("/Outer").layers(), std::vector<std::string>{"g1"});
  EXPECT_EQ(w.component<SortLayerMarker>("/Outer/Inner").layers(), std::vector<std::string>{"g0"});
}

TEST(SortLayerGroups, EveryFrameFollowsChangesToTheGroupsAndTheirRenderers) {
  LoadedScene w(groupsScene({2.0f, 1.0f}));
  w.step(2);
  auto& sprite0 = w.component<SpriteRenderer>("/G0/Sprite");
  auto& sprite1 = w.component<SpriteRenderer>("/G1/Sprite");
  auto& marker0 = w.component<SortLayerMarker>("/G0");
  auto& sorter = w.component<SceneObjectSortLayerArrangementSprite>("/Sorter");

  // A layer changed by someone else is put back.
  sprite0.setSortingLayerName("Default");
  w.step();
  EXPECT_EQ(sprite0.sortingLayerName(), "g0");

  // A renderer added to a collected object is moved with its group from the next frame.
  SceneObject* extra = w.scene->createObject("Extra", &w.object("/G0"));
  extra->setTag("layer");
  marker0.getSprites();
  w.step();
  auto* late = extra->addComponent<ParticleSystem>();
  auto* lateRenderer = extra->addComponent<ParticleSystemRenderer>();
  w.step();
  ASSERT_NE(late, nullptr);
  EXPECT_EQ(lateRenderer->sortingLayerName(), "g0");
  EXPECT_EQ(marker0.layers(), (std::vector<std::string>{"g0", "g0"}));

  // Lists rewritten in place by content: the objects now named are the ones moved.
  auto objects = marker0.sortObjects();
  objects[0] = &w.object("/G1/Sprite");
  marker0.setSortObjects(objects);
  w.step();
  EXPECT_EQ(sprite1.sortingLayerName(), "g1");  // G1 writes after G0
  sorter.inViewObjects[1] = &w.object("/G0");
  sorter.inViewObjects[0] = &w.object("/G1");
  w.object("/G1").transform().setPosition({0, 5, 0});
  sprite1.setSortingLayerName("Default");
  w.step();
  EXPECT_EQ(listedOrder(w), "10");
  EXPECT_EQ(w.component<SortLayerMarker>("/G1").layers(), std::vector<std::string>{"g0"});
  EXPECT_EQ(sprite1.sortingLayerName(), "g1");  // then G0, which now holds it, writes g1

  // A read-out and a layer name set as content sets them are written anew the next frame.
  auto& marker1 = w.component<SortLayerMarker>("/G1");
  ASSERT_TRUE(testkit::allTypes().setField(marker1, "layers", Value(ValueArray{{Value(u"x")}})));
  w.step();
  EXPECT_EQ(marker1.layers(), std::vector<std::string>{"g0"});
  ASSERT_TRUE(testkit::allTypes().setField(sprite1, "sortingLayerName", Value(u"Default")));
  w.step();
  EXPECT_EQ(sprite1.sortingLayerName(), "g1");
  SceneObject* loose = w.scene->createObject("Loose");
  auto* looseSprite = loose->addComponent<SpriteRenderer>();
  w.step(2);
  ASSERT_TRUE(testkit::allTypes().setField(
      marker1, "sortObjects", Value(ValueArray{{Value(&w.object("/G1/Sprite")), Value(loose)}})));
  w.step();
  EXPECT_EQ(looseSprite->sortingLayerName(), "g0");
}

}  // namespace
}  // namespace adv
