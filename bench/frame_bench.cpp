// Cost of one frame of the frame loop over N objects, each with one component that does
// trivial work every frame, and the heap allocations a frame makes once the scene has
// settled (the goal is none); and the cost of ending many routines at once.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/alloc_counter.h"
#include "platform/loop/routine.h"
#include "platform/scene/scene.h"

namespace adv {
namespace {

constexpr double kFrameTime = 1.0 / 60;

struct Ticker : Component {
  ADV_COMPONENT(Ticker, "Ticker")
  int ticks = 0;
  void onUpdate() override { ++ticks; }
};

// Runs a routine that waits a frame, then 0.05 s, over and over.
struct RoutineTicker : Component {
  ADV_COMPONENT(RoutineTicker, "RoutineTicker")
  int ticks = 0;
  void onStart() override { startRoutine(run()); }
  Routine run() {
    for (;;) {
      co_await NextFrame{};
      co_await WaitSeconds{0.05f};
      ++ticks;
    }
  }
};

void reportTimePerObject(benchmark::State& state, int objects) {
  state.counters["time/object"] = benchmark::Counter(
      objects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Runs frames of a scene of `objects` objects with a T each: a few to settle, then one per
// iteration. Reports the time per object and the allocations per frame.
template <class T>
void frameOf(benchmark::State& state) {
  const auto objects = static_cast<int>(state.range(0));
  Scene scene;
  for (int i = 0; i < objects; ++i) scene.createObject("Object")->addComponent<T>();
  int64_t frame = 0;
  auto runOne = [&] {
    scene.runFrame(frame, static_cast<double>(frame) * kFrameTime, kFrameTime);
    ++frame;
  };
  for (int i = 0; i < 10; ++i) runOne();

  uint64_t allocations = 0;
  for (auto _ : state) {
    uint64_t before = allocationCount();
    runOne();
    allocations += allocationCount() - before;
  }
  state.counters["objects"] = objects;
  reportTimePerObject(state, objects);
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void FrameOfTickers(benchmark::State& state) {
  frameOf<Ticker>(state);
}
void FrameOfRoutineTickers(benchmark::State& state) {
  frameOf<RoutineTicker>(state);
}

// A root with `objects` children, each running a routine, after its first frames.
std::unique_ptr<Scene> sceneOfRoutineTickers(int objects) {
  auto scene = std::make_unique<Scene>();
  SceneObject* root = scene->createObject("Root");
  for (int i = 0; i < objects; ++i)
    scene->createObject("Object", root)->addComponent<RoutineTicker>();
  for (int64_t f = 0; f < 2; ++f)
    scene->runFrame(f, static_cast<double>(f) * kFrameTime, kFrameTime);
  return scene;
}

// Unloading a scene and deactivating a hierarchy each end every routine at once: the cost
// per object must stay flat as scenes grow.
void UnloadScene(benchmark::State& state) {
  const auto objects = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = sceneOfRoutineTickers(objects);
    state.ResumeTiming();
    scene.reset();
  }
  reportTimePerObject(state, objects);
}

void DeactivateHierarchy(benchmark::State& state) {
  const auto objects = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = sceneOfRoutineTickers(objects);
    SceneObject* root = scene->roots().front();
    state.ResumeTiming();
    root->setActive(false);
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
  reportTimePerObject(state, objects);
}

BENCHMARK(FrameOfTickers)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameOfRoutineTickers)->Arg(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(UnloadScene)->Arg(10'000)->Arg(40'000)->Unit(benchmark::kMillisecond);
BENCHMARK(DeactivateHierarchy)->Arg(10'000)->Arg(40'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace adv
