// Each screen of the demo game loaded from its scene file, as a headless run loads it, left
// to settle with no input, then measured frame by frame: the times real time a steady frame
// runs at ("x_real_time", one frame standing for 1/60 s) and its heap allocations (the goal
// is none). The log goes to a sink that keeps nothing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "apps/gameplay_types.h"
#include "apps/scene_environment.h"
#include "bench/alloc_counter.h"
#include "platform/scene_files/scene_loader.h"
#include "platform/log/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"

namespace adv {
namespace {

constexpr double kFrameTime = 1.0 / 60;
// Ten seconds of play: openings, fades and the first typed lines are over by then.
constexpr int64_t kSettleFrames = 600;

class NullSink : public LogSink {
 public:
  void write(LogLevel, std::string_view) override {}
};

void DemoGameFrame(benchmark::State& state, const std::string& room) {
  TypeRegistry types;
  registerAllTypes(types);
  auto sink = std::make_shared<NullSink>();
  engineLog().addSink(sink);
  const std::string file = ADVENTURE_SOURCE_DIR "/content/demo/" + room + ".json";
  {
    SceneEnvironment environment({file, ADVENTURE_SOURCE_DIR "/content/demo/data", 0, "en-US"},
                                 {}, PlayerPrefs::inMemory());
    auto loaded = loadSceneFile(file, types);
    if (!loaded) {
      state.SkipWithError(loaded.error().c_str());
      engineLog().removeSink(sink);
      return;
    }
    std::unique_ptr<Scene> scene = std::move(*loaded);
    int64_t frame = 0;
    auto runOne = [&] {
      scene->runFrame(frame, static_cast<double>(frame) * kFrameTime, kFrameTime);
      ++frame;
    };
    while (frame < kSettleFrames) runOne();
    uint64_t allocations = 0;
    for (auto _ : state) {
      uint64_t before = allocationCount();
      runOne();
      allocations += allocationCount() - before;
    }
    state.counters["x_real_time"] = benchmark::Counter(
        kFrameTime * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    // The screen measured: one that moved on by itself during the settling names its next.
    state.SetLabel(scene->name());
    scene.reset();
  }
  engineLog().removeSink(sink);
}

}  // namespace

BENCHMARK_CAPTURE(DemoGameFrame, title, std::string("title"))->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(DemoGameFrame, study, std::string("study"))->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(DemoGameFrame, hall, std::string("hall"))->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(DemoGameFrame, colouring, std::string("colouring"))->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(DemoGameFrame, scratch, std::string("scratch"))->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(DemoGameFrame, ending, std::string("ending"))->Unit(benchmark::kNanosecond);

}  // namespace adv
