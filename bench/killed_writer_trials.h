#pragma once
// The trials of a store's crash benchmark: writers killed at random moments, one store each,
// their counters summed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <map>
#include <random>
#include <string>

#include "tests/temp_dir.h"

namespace adv::bench {

using TrialCounters = std::map<std::string, int>;

// Times one uninterrupted writer on the store at `timingPath`, then runs `trials` trials,
// each on a store of its own with a kill `delay` drawn (from `seed`) between 0 and that time.
// The benchmark's counters are the sums of what the trials count, and "writerMicroseconds".
inline void runKilledWriterTrials(
    benchmark::State& state, unsigned seed, int trials,
    const std::function<std::chrono::microseconds(const std::string& timingPath)>& timeWriter,
    const std::function<TrialCounters(const std::string& path, std::chrono::microseconds delay)>&
        trial) {
  for (auto _ : state) {
    testing::TempDir dir;
    auto whole = timeWriter(dir.file("timing.db"));
    std::mt19937 random(seed);
    std::uniform_int_distribution<long> moment(0, whole.count());
    TrialCounters sums;
    for (int i = 0; i < trials; ++i) {
      auto counted = trial(dir.file("store" + std::to_string(i) + ".db"),
                           std::chrono::microseconds(moment(random)));
      for (auto& [name, n] : counted) sums[name] += n;
    }
    for (auto& [name, n] : sums) state.counters[name] = n;
    state.counters["writerMicroseconds"] = static_cast<double>(whole.count());
  }
}

}  // namespace adv::bench
