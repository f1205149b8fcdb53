// 10k colour tweens running at once, each on its own sprite: the cost of advancing them one
// frame (items are tweens, so the time per item is the cost per tween per frame) and the
// heap allocations per frame, which should be zero.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "platform/scene/scene.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/tween/tweener.h"

namespace adv {
namespace {

constexpr int kTweens = 10000;

void BM_Advance10kColourTweens(benchmark::State& state) {
  Scene scene;
  Tweener& tweener = scene.service<Tweener>();
  ValueRecord args;
  // Ping-pong passes of 0.5 s: passes end and turn round while measuring.
  args.fields = {{"color", Color(1, 0.5f, 0, 0.5f)}, {"time", 0.5f},
                 {"easetype", Value::text("sinusoidalInOut")}, {"looptype", Value::text("pingPong")}};
  for (int i = 0; i < kTweens; ++i) {
    SceneObject* o = scene.createObject("S" + std::to_string(i));
    o->addComponent<SpriteRenderer>();
    tweener.colorTo(*o, args);
  }
  int64_t frame = 0;
  auto next = [&] { scene.beginFrame(frame, frame / 60.0, 1 / 60.0), ++frame; };
  for (int i = 0; i < 120; ++i) next(), tweener.beforeUpdate();  // warm up: two seconds
  uint64_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    next();
    state.ResumeTiming();
    const uint64_t before = allocationCount();
    tweener.beforeUpdate();
    allocations += allocationCount() - before;
  }
  state.SetItemsProcessed(state.iterations() * kTweens);
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Advance10kColourTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace adv
