// Parsing a scene file with and without noting where each value starts (what load errors and
// check findings take their line and column from). Reported: the time of one parse of the
// demo's largest scene, and its bytes per second.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/scene_files/json_positions.h"
#include "platform/scene_files/json_text.h"

namespace adv {
namespace {

std::string demoInterface() {
  std::ifstream in(ADVENTURE_SOURCE_DIR "/content/demo/interface.json", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void ParseScene(benchmark::State& state) {
  const std::string text = demoInterface();
  const bool withPositions = state.range(0) != 0;
  for (auto _ : state) {
    JsonPositions positions;
    auto parsed = parseJson(text, "interface.json", withPositions ? &positions : nullptr);
    benchmark::DoNotOptimize(parsed);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.SetLabel(withPositions ? "with positions" : "without positions");
}
BENCHMARK(ParseScene)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace adv
