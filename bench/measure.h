#pragma once
// Runs `work` once per benchmark iteration, counting its heap allocations, and reports the
// time per element ("time/element") and the allocations per run under the counter `per`.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/alloc_counter.h"

namespace adv {

template <class Work>
void measure(benchmark::State& state, int elements, const char* per, Work work) {
  uint64_t allocations = 0;
  for (auto _ : state) {
    uint64_t before = allocationCount();
    work();
    allocations += allocationCount() - before;
  }
  state.counters["time/element"] = benchmark::Counter(
      elements, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters[per] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

}  // namespace adv
