// One return-then-explore of the bot on the demo's interface screen, in the calling process
// as a worker runs it: the scene loaded fresh, then actions drawn from each frame's pointer
// offers for the episode's frames. Reports the frames a second one worker runs.
#include <benchmark/benchmark.h>

#include "apps/explore_episode.h"
#include "apps/gameplay_types.h"
#include "platform/reflect/type_registry.h"

namespace adv {
namespace {

void ExploreEpisode(benchmark::State& state) {
  TypeRegistry types;
  registerAllTypes(types);
  ExploreSetup setup;
  setup.run.scene = ADVENTURE_SOURCE_DIR "/content/demo/interface.json";
  setup.run.data = ADVENTURE_SOURCE_DIR "/content/demo/data";
  setup.episodeFrames = state.range(0);
  int64_t frames = 0;
  uint64_t seed = 0;
  for (auto _ : state) {
    ExploreJob job;
    job.seed = seed++;
    auto result = exploreFrom(setup, job, types, nullptr, [](const nlohmann::json&) {});
    if (result.contains("refused")) state.SkipWithError("the scene did not run");
    frames += result["frames"].get<int64_t>();
  }
  state.counters["frames/s"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(ExploreEpisode)->Arg(400)->Arg(1600)->Unit(benchmark::kMillisecond);

}  // namespace adv
