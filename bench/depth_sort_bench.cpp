// Cost of the depth-sorting update per group: one frame of the layer arrangement over N
// registered groups (each a marker with one sprite tagged "layer"), with the groups standing
// still (the list is already in order) and with every group changing height every frame
// (the list is re-sorted from a new order each time). Also the heap allocations per update.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/alloc_counter.h"
#include "platform/scene/scene.h"
#include "platform/sprites/sprite_renderer.h"
#include "world/depth/scene_object_sort_layer_arrangement_sprite.h"
#include "world/depth/sort_layer_marker.h"

namespace adv {
namespace {

constexpr double kFrameTime = 1.0 / 60;

// The height of group `i` in frame `frame`: groups spread over 0 to 10 units on a grid
// wider than the layer distance, the order scrambled differently in each frame.
float heightOf(int i, int groups, int64_t frame) {
  const auto slot = (static_cast<int64_t>(i) * 7919 + frame * 104729) % groups;
  return 10.0f * static_cast<float>(slot) / static_cast<float>(groups);
}

struct DepthScene {
  explicit DepthScene(int groups) {
    sorter = scene.createObject("Sorter")->addComponent<SceneObjectSortLayerArrangementSprite>();
    for (int i = 0; i < groups; ++i) {
      SceneObject* root = scene.createObject("Group");
      root->transform().setPosition({0, heightOf(i, groups, 0), 0});
      root->addComponent<SortLayerMarker>();
      SceneObject* sprite = scene.createObject("Sprite", root);
      sprite->setTag("layer");
      sprite->addComponent<SpriteRenderer>();
      roots.push_back(root);
    }
    // The markers collect and register; the arrangement sorts once.
    for (int64_t f = 0; f < 3; ++f) scene.runFrame(f, f * kFrameTime, kFrameTime);
  }

  Scene scene;
  SceneObjectSortLayerArrangementSprite* sorter = nullptr;
  std::vector<SceneObject*> roots;
};

void report(benchmark::State& state, int groups, uint64_t allocations) {
  state.counters["time/group"] = benchmark::Counter(
      groups, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["allocs/update"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void LayerUpdateStill(benchmark::State& state) {
  const auto groups = static_cast<int>(state.range(0));
  DepthScene d(groups);
  uint64_t allocations = 0;
  for (auto _ : state) {
    uint64_t before = allocationCount();
    d.sorter->onUpdate();
    allocations += allocationCount() - before;
  }
  report(state, groups, allocations);
}

// Includes moving every group (one position write each) before the update.
void LayerUpdateMoving(benchmark::State& state) {
  const auto groups = static_cast<int>(state.range(0));
  DepthScene d(groups);
  uint64_t allocations = 0;
  int64_t frame = 1;
  for (auto _ : state) {
    for (int i = 0; i < groups; ++i)
      d.roots[i]->transform().setLocalPosition({0, heightOf(i, groups, frame), 0});
    ++frame;
    uint64_t before = allocationCount();
    d.sorter->onUpdate();
    allocations += allocationCount() - before;
  }
  report(state, groups, allocations);
}

BENCHMARK(LayerUpdateStill)->Arg(100)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(LayerUpdateMoving)->Arg(100)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace adv
