// Once a room has settled, its frames make no heap allocation: the demo room after its
// scripted input, and a small busy room whose groups walk, change height and so change
// sorting layers and sibling order every frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "apps/input_script.h"
#include "bench/alloc_counter.h"
#include "platform/scene_files/scene_loader.h"
#include "platform/graphics/cursor.h"
#include "platform/log/log.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "tests/world/world_scene_kit.h"
#include "world/depth/scene_object_sort_layer_arrangement.h"

namespace adv {
namespace {

using testkit::LoadedScene;
using testkit::allTypes;

constexpr int kCountedFrames = 120;

// Allocations of kCountedFrames frames of a demo scene, a second after its scripted input.
uint64_t allocationsAfterScript(const char* scene, const char* stepsFile) {
  ScopedLogCapture log;
  auto loaded = loadSceneFile(std::string(ADVENTURE_SOURCE_DIR "/content/demo/") + scene, allTypes());
  EXPECT_TRUE(loaded) << loaded.error();
  if (!loaded) return 0;
  Scene& s = **loaded;
  auto steps = InputScript::load(std::string(ADVENTURE_SOURCE_DIR "/content/demo/") + stepsFile,
                                 s, allTypes());
  EXPECT_TRUE(steps) << steps.error();
  if (!steps) return 0;
  int64_t frame = 0;
  auto runOne = [&] {
    steps->applyBeforeFrame(frame, s, allTypes());
    s.beginFrame(frame, frame / 60.0, 1 / 60.0);
    steps->applyInFrame(frame, s, allTypes());
    s.runFrameBody();
    ++frame;
  };
  while (frame <= steps->lastFrame() + 60) runOne();
  uint64_t before = allocationCount();
  for (int i = 0; i < kCountedFrames; ++i) runOne();
  uint64_t made = allocationCount() - before;
  setCursor(nullptr, {}, CursorMode::Auto);  // the room's cursor is the process's: put it back
  return made;
}

TEST(SteadyFrameAllocations, DemoRoomAndInterfaceScreenAfterTheirScriptsAllocateNothing) {
  EXPECT_EQ(allocationsAfterScript("room.json", "room.steps.json"), 0u);
  EXPECT_EQ(allocationsAfterScript("interface.json", "interface.steps.json"), 0u);
}

// Sorting-layer groups and a panel's children (registered with a sibling arrangement) that
// change height every frame, and agents walking between two points.
std::string busyRoom() {
  std::string objects =
      R"({"name": "Layers", "components": [{"type": "SceneObjectSortLayerArrangementSprite"}]},
         {"name": "Siblings", "components": [{"type": "SceneObjectSortLayerArrangement"}]})";
  auto sprite = [](const char* name) {
    return std::string(R"({"name": ")") + name + R"(", "tag": "layer", "position": [0, 0.5, 0.3],
        "components": [{"type": "SpriteRenderer"}, {"type": "ArrangeSort", "everyFrame": true}]})";
  };
  for (int g = 0; g < 12; ++g)
    objects += ",\n{\"name\": \"G" + std::to_string(g) +
               R"(", "components": [{"type": "SortLayerMarker"}], "children": [)" +
               sprite("Body") + "," + sprite("Shadow") + "]}";
  for (int a = 0; a < 4; ++a)
    objects += ",\n{\"name\": \"A" + std::to_string(a) + "\", \"position\": [" +
               std::to_string(-6 + 4 * a) + R"(, 0, 6], "components": [{"type": "NavMeshAgent"}]})";
  std::string children;
  for (int c = 0; c < 10; ++c)
    children += std::string(c ? "," : "") + "{\"name\": \"C" + std::to_string(c) + "\"}";
  return testkit::groundScene(objects + ",\n{\"name\": \"Panel\", \"children\": [" + children + "]}");
}

TEST(SteadyFrameAllocations, BusyRoomWithMovingGroupsAndSiblingsAllocatesNothing) {
  ScopedLogCapture log;
  LoadedScene w(busyRoom());
  ASSERT_TRUE(w);
  auto& siblings = w.component<SceneObjectSortLayerArrangement>("/Siblings");
  SceneObject& panel = w.object("/Panel");
  for (SceneObject* c : panel.children()) siblings.add(c);
  std::vector<SceneObject*> groups;
  for (int g = 0; g < 12; ++g) groups.push_back(&w.object(("/G" + std::to_string(g)).c_str()));
  std::vector<NavMeshAgent*> agents;
  for (int a = 0; a < 4; ++a)
    agents.push_back(&w.component<NavMeshAgent>(("/A" + std::to_string(a)).c_str()));
  auto frame = [&](int n) {
    // Heights change every frame, so the layers and the sibling order keep changing.
    for (int c = 0; c < panel.childCount(); ++c)
      panel.child(c)->transform().setLocalPosition({0, static_cast<float>((c * 7 + n) % 10), 0});
    for (size_t g = 0; g < groups.size(); ++g)
      groups[g]->transform().setLocalPosition({0, static_cast<float>((g * 5 + n) % 12), 0});
    w.step();
    for (NavMeshAgent* a : agents) {
      if (a->pathPending() || a->hasPath()) continue;
      Vector3 at = a->transform().position();
      a->setDestination({at.x, 0, at.z > 0 ? -6.0f : 6.0f});
    }
  };
  for (int n = 0; n < 60; ++n) frame(n);
  SceneObject* firstChild = panel.child(0);
  bool reordered = false;
  uint64_t before = allocationCount();
  for (int n = 60; n < 60 + kCountedFrames; ++n) {
    frame(n);
    reordered = reordered || panel.child(0) != firstChild;
  }
  EXPECT_EQ(allocationCount() - before, 0u);
  EXPECT_TRUE(reordered);
}

}  // namespace
}  // namespace adv
