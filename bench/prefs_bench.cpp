// Cost of the player settings: one write (a transaction of its own) and one read, in a file
// store and in memory.
#include <benchmark/benchmark.h>

#include "platform/settings_store/player_prefs.h"
#include "tests/temp_dir.h"

namespace {

std::unique_ptr<adv::PlayerPrefs> store(const adv::testing::TempDir& dir, bool inFile) {
  if (!inFile) return adv::PlayerPrefs::inMemory();
  return std::move(*adv::PlayerPrefs::openFile(dir.file("prefs.db")));
}

void BM_PrefsWrite(benchmark::State& state) {
  adv::testing::TempDir dir;
  auto prefs = store(dir, state.range(0) != 0);
  int i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(prefs->setString("key" + std::to_string(i++ % 10), "Chinese"));
}
BENCHMARK(BM_PrefsWrite)->ArgName("file")->Arg(0)->Arg(1);

void BM_PrefsRead(benchmark::State& state) {
  adv::testing::TempDir dir;
  auto prefs = store(dir, state.range(0) != 0);
  (void)prefs->setString("Loc Language", "Chinese");
  for (auto _ : state) benchmark::DoNotOptimize(prefs->getString("Loc Language"));
}
BENCHMARK(BM_PrefsRead)->ArgName("file")->Arg(0)->Arg(1);

}  // namespace
