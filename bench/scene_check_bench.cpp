// The content checks of `adventure check` on a loaded scene of the size a game team builds:
// 1,000 objects, each with a sprite, a typewriter and a state machine of 8 states whose
// actions send events and set and read a variable; the scene checks clean. Reported: the time of
// one check of the whole scene (the scene loads once, outside the timing), and objects checked per
// second.
#include <benchmark/benchmark.h>

#include <string>

#include "analysis/scene_check.h"
#include "apps/gameplay_types.h"
#include "platform/scene_files/scene_loader.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"

namespace adv {
namespace {

constexpr int kObjects = 1'000;
constexpr int kStates = 8;

std::string busyScene() {
  std::string objects;
  for (int i = 0; i < kObjects; ++i) {
    std::string states;
    for (int s = 0; s < kStates; ++s) {
      std::string next = "S" + std::to_string((s + 1) % kStates);
      states += (s ? "," : "") + std::string("\"S") + std::to_string(s) +
                "\": {\"actions\": [{\"type\": \"SetString\", \"variable\": {\"var\": \"said\"}, "
                "\"value\": \"line " +
                std::to_string(s) +
                "\"}, {\"type\": \"Log\", \"text\": "
                "{\"var\": \"said\"}}, {\"type\": \"SendEvent\", \"event\": \"go\"}], "
                "\"transitions\": {\"go\": \"" +
                next + "\", \"type done\": \"S0\"}}";
    }
    std::string name = "O" + std::to_string(i);
    objects += (i ? "," : "") + std::string("{\"name\": \"") + name +
               "\", \"components\": [{\"type\": \"SpriteRenderer\", \"sortingLayerName\": "
               "\"g0\"}, {\"type\": \"Text\"}, {\"type\": \"TypeWriter\", \"fsm\": \"/" +
               name +
               "#Fsm:State\"}, {\"type\": \"Fsm\", \"name\": \"State\", \"start\": \"S0\", "
               "\"variables\": {\"said\": {\"string\": \"\"}}, "
               "\"states\": {" +
               states + "}}]}";
  }
  return "{\"sortingLayers\": [\"Default\", \"g0\"], \"objects\": [" + objects + "]}";
}

void BM_CheckBusyScene(benchmark::State& state) {
  TypeRegistry types;
  registerAllTypes(types);
  auto scene = loadSceneText(busyScene(), "busy.json", types);
  if (!scene) {
    state.SkipWithError(scene.error().c_str());
    return;
  }
  size_t findings = 0;
  for (auto _ : state) findings = checkScene(**scene, types, "busy.json").size();
  state.counters["findings"] = static_cast<double>(findings);
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_CheckBusyScene)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace adv
