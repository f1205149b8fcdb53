// Reliability of the player settings store: a writer process is killed with SIGKILL at a
// random moment during 1,000 writes, 100 times. Counters: damaged stores and keys holding a
// value that was never written (both should be 0), and how many writers the kill caught
// before their last write.
#include <benchmark/benchmark.h>

#include <random>

#include "tests/platform/settings_store/killed_writer.h"
#include "tests/temp_dir.h"

namespace {

void BM_PrefsKilledWriter(benchmark::State& state) {
  const int writes = 1000, trials = 100;
  for (auto _ : state) {
    adv::testing::TempDir dir;
    auto whole = adv::testing::timeWriter(dir.file("timing.db"), writes);
    std::mt19937 random(2026);
    std::uniform_int_distribution<long> moment(0, whole.count());
    int damaged = 0, foreign = 0, killedEarly = 0;
    for (int trial = 0; trial < trials; ++trial) {
      auto outcome = adv::testing::killWriter(dir.file("prefs" + std::to_string(trial) + ".db"),
                                              writes, std::chrono::microseconds(moment(random)));
      damaged += outcome.damaged;
      foreign += outcome.foreignValues;
      killedEarly += outcome.killedBeforeTheEnd;
    }
    state.counters["damagedStores"] = damaged;
    state.counters["foreignValues"] = foreign;
    state.counters["killedMidway"] = killedEarly;
    state.counters["writerMicroseconds"] = static_cast<double>(whole.count());
  }
}
BENCHMARK(BM_PrefsKilledWriter)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
