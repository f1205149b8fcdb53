// The demo room after its scripted input has played out: the cost of a frame and the heap
// allocations per frame in steady state (the goal is none). The run is quiet: the log goes
// to a sink that keeps nothing.
#include <benchmark/benchmark.h>

#include <memory>

#include "apps/input_script.h"
#include "bench/alloc_counter.h"
#include "apps/gameplay_types.h"
#include "platform/scene_files/scene_loader.h"
#include "platform/core/random.h"
#include "platform/log/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"

namespace adv {
namespace {

constexpr double kFrameTime = 1.0 / 60;

class NullSink : public LogSink {
 public:
  void write(LogLevel, std::string_view) override {}
};

void BM_DemoRoomFrame(benchmark::State& state) {
  TypeRegistry types;
  registerAllTypes(types);
  engineRandom().seed(0);
  auto sink = std::make_shared<NullSink>();
  engineLog().addSink(sink);
  auto loaded = loadSceneFile(ADVENTURE_SOURCE_DIR "/content/demo/room.json", types);
  if (!loaded) std::abort();
  std::unique_ptr<Scene> scene = std::move(*loaded);
  auto steps = InputScript::load(ADVENTURE_SOURCE_DIR "/content/demo/room.steps.json", *scene, types);
  if (!steps) std::abort();
  int64_t frame = 0;
  auto runOne = [&] {
    steps->applyBeforeFrame(frame, *scene, types);
    scene->beginFrame(frame, static_cast<double>(frame) * kFrameTime, kFrameTime);
    steps->applyInFrame(frame, *scene, types);
    scene->runFrameBody();
    ++frame;
  };
  while (frame <= steps->lastFrame() + 60) runOne();
  uint64_t allocations = 0;
  for (auto _ : state) {
    uint64_t before = allocationCount();
    runOne();
    allocations += allocationCount() - before;
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  scene.reset();
  engineLog().removeSink(sink);
}
BENCHMARK(BM_DemoRoomFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace adv
