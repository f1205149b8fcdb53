#!/usr/bin/env bash
# Builds the fuzz targets (the `fuzz` preset: clang, AddressSanitizer, UndefinedBehaviorSanitizer,
# libFuzzer) and runs each for SECONDS (default 15) from its seed corpus in fuzz/corpus/.
# Fails when any target finds a crash, a leak, an input over the time limit or an input that
# runs out of memory; the input that did it is kept in build/fuzz/findings/. Each target's
# line gives the inputs run, the inputs per second and the slowest input over one second.
#
#   FUZZ_JOBS=N      runs N targets at once (default 1)
#   FUZZ_TIMEOUT=S   the longest one input may take (default 5 seconds)
#   FUZZ_TARGETS     the targets to run (default: all of them), e.g. "scene steps"
#   BUILD_JOBS=N     compile jobs (default: one per processor)
#   FUZZ_PRESET=P    the build whose targets run (default fuzz; CI's `sanitize` builds them
#                    beside the test suite), its files under build/P/
# New inputs that reach new code go to build/fuzz/corpus/, never into the seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-15}"
jobs="${FUZZ_JOBS:-1}"
timeout="${FUZZ_TIMEOUT:-5}"
preset="${FUZZ_PRESET:-fuzz}"
scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j"${BUILD_JOBS:-$(nproc)}"

targets="${FUZZ_TARGETS:-$(ls fuzz/corpus)}"
mkdir -p "build/$preset/corpus" "build/$preset/findings" "build/$preset/logs"
run_one() {
  local target="$1" seconds="$2" timeout="$3" preset="$4"
  mkdir -p "build/$preset/corpus/$target"
  if "build/$preset/fuzz/fuzz_$target" "build/$preset/corpus/$target" "fuzz/corpus/$target" \
      -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb=2048 -print_final_stats=1 \
      -report_slow_units=1 -artifact_prefix="build/$preset/findings/$target-" \
      >"build/$preset/logs/$target.log" 2>&1; then
    local log="build/$preset/logs/$target.log" runs rate slowest
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    # libFuzzer notes each input that sets a new record over one second.
    slowest=$(sed -n 's/^Slowest unit: \([0-9]*\) s:.*/\1/p' "$log" | tail -1)
    if [ -n "$slowest" ]; then slowest="slowest input ${slowest}s"; else slowest="no input over 1s"; fi
    echo "fuzz $target: $runs inputs in ${seconds}s, $rate per second, no finding, $slowest"
  else
    echo "fuzz $target: FAILED; see build/$preset/logs/$target.log" >&2
    grep -m1 -E "^==[0-9]+==ERROR|SUMMARY|ALARM|out-of-memory|deadly signal" \
      "build/$preset/logs/$target.log" >&2 || true
    return 1
  fi
}
export -f run_one
printf '%s\n' $targets | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} "$seconds" "$timeout" "$preset"
