// Reliability of the player settings store: a writer process is killed with SIGKILL at a
// random moment during 1,000 writes, 100 times. Counters: damaged stores and keys holding a
// value that was never written (both should be 0), and how many writers the kill caught
// before their last write.
#include "bench/killed_writer_trials.h"
#include "tests/platform/settings_store/killed_writer.h"

namespace adv {
namespace {

constexpr int kWrites = 1000;

void BM_PrefsKilledWriter(benchmark::State& state) {
  bench::runKilledWriterTrials(
      state, 2026, 100,
      [](const std::string& path) { return testing::timePrefsWriter(path, kWrites); },
      [](const std::string& path, std::chrono::microseconds delay) {
        auto outcome = testing::killWriter(path, kWrites, delay);
        return bench::TrialCounters{{"damagedStores", outcome.damaged},
                                    {"foreignValues", outcome.foreignValues},
                                    {"killedMidway", outcome.killedBeforeTheEnd}};
      });
}
BENCHMARK(BM_PrefsKilledWriter)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace adv
