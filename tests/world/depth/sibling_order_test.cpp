// Sibling order by height: a lower object is moved after the one above it; close heights and
// equal heights stay as they are, equal heights in the order they were registered.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/random.h"
#include "tests/support/loaded_scene.h"
#include "world/depth/height_order.h"
#include "world/depth/scene_object_sort_layer_arrangement.h"

namespace adv {
namespace {

using testkit::LoadedScene;

// Children of "/Panel", named A, B, C, ... in file order, at the given heights; the
// arrangement sits on "/Sorter" and is given the children listed in `registered`.
struct SiblingScene {
  SiblingScene(const std::vector<float>& heights, const std::string& registered,
               float distance = 0.01f)
      : w(sceneText(heights)) {
    sorter = &w.component<SceneObjectSortLayerArrangement>("/Sorter");
    sorter->distance = distance;
    for (char name : registered) sorter->add(&w.object(std::string("/Panel/") + name));
  }

  static std::string sceneText(const std::vector<float>& heights) {
    std::string children;
    for (size_t i = 0; i < heights.size(); ++i)
      children += std::string(i ? ", " : "") + R"({"name": ")" + char('A' + i) +
                  R"(", "position": [0, )" + std::to_string(heights[i]) + ", 0]}";
    return R"({"objects": [
      {"name": "Sorter", "components": [{"type": "SceneObjectSortLayerArrangement"}]},
      {"name": "Panel", "children": [)" +
           children + "]}]}";
  }

  std::string siblings() const {
    std::string out;
    for (SceneObject* c : w.object("/Panel").children()) out += c->name();
    return out;
  }
  std::string listed() const {
    std::string out;
    for (auto& o : sorter->inViewObjects) out += o ? o->name() : "-";
    return out;
  }

  LoadedScene w;
  SceneObjectSortLayerArrangement* sorter;
};

struct SiblingCase {
  const char* name;
  std::vector<float> heights;  // of A, B, C, ...
  std::string registered;
  std::string listed;    // highest first, ties in registration order
  std::string siblings;  // the children once the moves have settled
};

TEST(SiblingOrder, LowerObjectsMoveAfterTheirPredecessorTiesKeepRegistrationOrder) {
  const SiblingCase cases[] = {
      {"already in order", {2, 1, 0}, "ABC", "ABC", "ABC"},
      {"reversed", {0, 1, 2}, "ABC", "CBA", "CBA"},
      {"within the distance stays put", {0.0f, 0.005f}, "AB", "BA", "AB"},
      {"exactly the distance moves", {0.0f, 0.01f}, "AB", "BA", "BA"},
      {"equal heights, registered in file order", {1, 1, 1}, "ABC", "ABC", "ABC"},
      {"equal heights, registered out of order", {1, 1, 1}, "CAB", "CAB", "ABC"},
      // B and D tie at the top; the lower C goes right after whichever of them is listed
      // last, so the registration order decides where it lands (and always the same way).
      {"a tie decides the place of the next", {1, 3, 0, 3}, "BDAC", "BDAC", "BDAC"},
      // Here C first lands after D, and one frame later after A.
      {"the same tie registered the other way", {1, 3, 0, 3}, "DBAC", "DBAC", "BACD"},
      {"unlisted siblings are only shifted", {0, 5, 1}, "AC", "CA", "BCA"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SiblingScene s(c.heights, c.registered);
    s.w.step(2);
    EXPECT_EQ(s.listed(), c.listed);
    EXPECT_EQ(s.siblings(), c.siblings);
    // Further frames change nothing: the sort is stable and the moves have settled.
    s.w.step();
    EXPECT_EQ(s.listed(), c.listed);
    EXPECT_EQ(s.siblings(), c.siblings);
  }
}

TEST(SiblingOrder, HeightIsTheWorldHeight) {
  // A panel moved, turned and flipped upside down: local heights 2, 1, 0 stand at world
  // heights 1, 3, 5, so the order is reversed.
  SiblingScene s({2, 1, 0}, "ABC");
  Transform& panel = s.w.object("/Panel").transform();
  panel.setPosition({3, 5, 1});
  panel.setEulerAngles({0, 30, 0});
  panel.setLocalScale({1.5f, -2, 1});
  s.w.step(2);
  EXPECT_EQ(s.listed(), "CBA");
  EXPECT_EQ(s.siblings(), "CBA");
}

// A settled order is left alone frame after frame, and worked out again after any change to
// what it was worked out from.
TEST(SiblingOrder, ASettledOrderFollowsEveryKindOfChange) {
  struct Change {
    const char* name;
    std::function<void(SiblingScene&)> apply;
    std::string siblings;  // once the arrangement has run after the change
  };
  const Change changes[] = {
      {"a sibling moved by hand", [](SiblingScene& s) { s.w.object("/Panel/C").setSiblingIndex(0); },
       "ABC"},
      {"siblings reordered by hand",
       [](SiblingScene& s) {
         auto& panel = s.w.object("/Panel");
         panel.child(0)->reorderSiblings({panel.child(2), panel.child(1), panel.child(0)});
       },
       "ABC"},
      {"a height changed", [](SiblingScene& s) { s.w.object("/Panel/A").transform().setLocalPosition({0, -1, 0}); },
       "BCA"},
      {"the parent turned upside down",
       [](SiblingScene& s) { s.w.object("/Panel").transform().setLocalScale({1, -1, 1}); }, "CBA"},
      {"the distance widened", [](SiblingScene& s) {
         s.w.object("/Panel/C").setSiblingIndex(0);
         s.sorter->distance = 5;
       }, "CAB"},
      {"the list rewritten", [](SiblingScene& s) {
         s.w.object("/Panel/C").setSiblingIndex(0);
         s.sorter->inViewObjects = {&s.w.object("/Panel/B"), &s.w.object("/Panel/A")};
       }, "CAB"},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.name);
    SiblingScene s({2, 1, 0}, "CBA");
    s.w.step(3);
    ASSERT_EQ(s.siblings(), "ABC");
    c.apply(s);
    s.w.step();
    EXPECT_EQ(s.siblings(), c.siblings);
  }
}

TEST(SiblingOrder, DestroyedEntriesAreDroppedAndDuplicatesRefused) {
  SiblingScene s({2, 1, 0}, "ABCA");
  EXPECT_EQ(s.listed(), "ABC");
  s.w.object("/Panel/B").destroy();
  s.w.step(2);
  EXPECT_EQ(s.listed(), "AC");
  EXPECT_EQ(s.siblings(), "AC");
  s.sorter->remove(&s.w.object("/Panel/A"));
  EXPECT_EQ(s.listed(), "C");
}

TEST(SiblingOrder, ContentRegistersThroughTheOperations) {
  LoadedScene w(R"({"objects": [
    {"name": "Sorter", "components": [{"type": "SceneObjectSortLayerArrangement",
                                       "inViewObjects": ["/Panel/Low", "/Panel/High"]}]},
    {"name": "Panel", "children": [{"name": "Low", "position": [0, -1, 0]},
                                   {"name": "High", "position": [0, 1, 0]}]}]})");
  w.step();
  EXPECT_EQ(w.object("/Panel").child(0)->name(), "High");
  auto& sorter = w.component<SceneObjectSortLayerArrangement>("/Sorter");
  std::vector<Value> args{Value(&w.object("/Panel/Low"))};
  ASSERT_TRUE(testkit::allTypes().call(sorter, "remove", args));
  EXPECT_EQ(sorter.inViewObjects.size(), 1u);
}

// The arrangement's moves, worked out at once, against the moves made one by one: a lower
// object goes right after the one above it, in list order. Small panels with ties and near
// ties, then large ones whose children stand lowest first, so that long runs of objects move
// into one place.
TEST(SiblingOrder, SameOrderAsMovingEachObjectInTurn) {
  Random random(11);
  for (int round = 0; round < 330; ++round) {
    const bool large = round >= 300;
    const int count = large ? random.range(200, 600) : random.range(2, 12);
    std::vector<float> heights;
    for (int i = 0; i < count; ++i)
      heights.push_back(large && round % 2 ? 0.02f * static_cast<float>(i)  // rising along the panel
                                           : 0.004f * random.range(0, large ? 40 : 6));  // ties, near ties
    std::vector<int> listed;
    for (int i = 0; i < count; ++i)
      if (random.range(0, 4) != 0) listed.push_back(i);
    for (size_t i = listed.size(); i > 1; --i)
      std::swap(listed[i - 1], listed[static_cast<size_t>(random.range(0, static_cast<int>(i)))]);

    Scene arranged, moved;
    auto build = [&](Scene& scene) {
      SceneObject* panel = scene.createObject("Panel");
      for (int i = 0; i < count; ++i)
        scene.createObject("C" + std::to_string(i), panel)->transform().setLocalPosition(
            {0, heights[i], 0});
      return panel;
    };
    SceneObject* panel = build(arranged);
    auto* sorter = arranged.createObject("Sorter")->addComponent<SceneObjectSortLayerArrangement>();
    for (int i : listed) sorter->add(panel->child(i));
    arranged.runFrame(0, 0, 1 / 60.0);

    SceneObject* reference = build(moved);
    std::vector<SceneObject*> order;
    for (int i : listed) order.push_back(reference->child(i));
    std::stable_sort(order.begin(), order.end(), [](SceneObject* a, SceneObject* b) {
      return a->transform().position().y > b->transform().position().y;
    });
    for (size_t j = 1; j < order.size(); ++j)
      if (heightsSeparate(order[j - 1]->transform().position().y, order[j]->transform().position().y,
                          sorter->distance))
        order[j]->setSiblingIndex(order[j - 1]->siblingIndex() + 1);

    auto names = [](const SceneObject* p) {
      std::string out;
      for (auto* c : p->children()) out += c->name() + " ";
      return out;
    };
    ASSERT_EQ(names(panel), names(reference)) << "round " << round;
  }
}

}  // namespace
}  // namespace adv
