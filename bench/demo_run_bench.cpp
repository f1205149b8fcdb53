// A headless run of the demo room, the way `adventure run` does it (log discarded): the
// cost a run pays when it asks for no pictures.
#include <benchmark/benchmark.h>

#include <sstream>

#include "apps/run_command.h"
#include "apps/gameplay_types.h"
#include "platform/reflect/type_registry.h"

namespace adv {
namespace {

void DemoRunHeadless(benchmark::State& state) {
  TypeRegistry types;
  registerAllTypes(types);
  RunOptions options;
  options.scene = ADVENTURE_SOURCE_DIR "/content/demo/room.json";
  options.input = ADVENTURE_SOURCE_DIR "/content/demo/room.steps.json";
  for (auto _ : state) {
    std::ostringstream out, err;
    if (runScene(options, types, out, err) != 0) state.SkipWithError(err.str().c_str());
  }
}

}  // namespace

BENCHMARK(DemoRunHeadless)->Unit(benchmark::kMillisecond);

}  // namespace adv
