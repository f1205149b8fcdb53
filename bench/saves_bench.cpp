// Saving and loading the demo room once its scripted input has played out (the typing, the
// walk and the glow over): taking the game's state and writing its slot (picture
// included), and reading the slot and putting the game back. Counters: the state's and the
// picture's size in bytes.
#include <benchmark/benchmark.h>

#include <memory>

#include "apps/gameplay_types.h"
#include "apps/input_script.h"
#include "platform/scene_files/scene_loader.h"
#include "platform/core/random.h"
#include "platform/log/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/saves/saved_games.h"
#include "platform/scene/scene.h"
#include "platform/scene_loads/scene_loads.h"
#include "tests/temp_dir.h"

namespace adv {
namespace {

constexpr double kFrameTime = 1.0 / 60;

class NullSink : public LogSink {
 public:
  void write(LogLevel, std::string_view) override {}
};

struct Room {
  TypeRegistry types;
  std::unique_ptr<Scene> scene;
  int64_t frame = 0;

  Room() {
    registerAllTypes(types);
    engineRandom().seed(0);
    setContentFolder(ADVENTURE_SOURCE_DIR "/content/demo");
    auto loaded = loadSceneFile(ADVENTURE_SOURCE_DIR "/content/demo/room.json", types);
    if (!loaded) std::abort();
    scene = std::move(*loaded);
    SavedGames::of(*scene);
    auto steps =
        InputScript::load(ADVENTURE_SOURCE_DIR "/content/demo/room.steps.json", *scene, types);
    if (!steps) std::abort();
    while (frame <= steps->lastFrame()) {
      steps->applyBeforeFrame(frame, *scene, types);
      scene->beginFrame(frame, static_cast<double>(frame) * kFrameTime, kFrameTime);
      steps->applyInFrame(frame, *scene, types);
      scene->runFrameBody();
      ++frame;
    }
  }
  // One frame in which `ask` asks for a save or a load.
  void frameWith(const std::function<void()>& ask) {
    scene->beginFrame(frame, static_cast<double>(frame) * kFrameTime, kFrameTime);
    ask();
    scene->runFrameBody();
    ++frame;
  }
};

void BM_SaveDemoRoom(benchmark::State& state) {
  auto sink = std::make_shared<NullSink>();
  engineLog().addSink(sink);
  testing::TempDir dir;
  SlotStoreScope store(SlotStore::openFile(dir.file("saves.db")).value());
  Room room;
  for (auto _ : state) room.frameWith([&] { (void)SavedGames::of(*room.scene).requestSave("1"); });
  auto slot = slotStore().read("1");
  if (slot && *slot) {
    state.counters["stateBytes"] = static_cast<double>((*slot)->state.size());
    state.counters["pictureBytes"] = static_cast<double>((*slot)->picture.size());
  }
  engineLog().removeSink(sink);
}
BENCHMARK(BM_SaveDemoRoom)->Unit(benchmark::kMillisecond);

void BM_LoadDemoRoom(benchmark::State& state) {
  auto sink = std::make_shared<NullSink>();
  engineLog().addSink(sink);
  testing::TempDir dir;
  SlotStoreScope store(SlotStore::openFile(dir.file("saves.db")).value());
  Room room;
  room.frameWith([&] { (void)SavedGames::of(*room.scene).requestSave("1"); });
  for (auto _ : state) room.frameWith([&] { (void)SavedGames::of(*room.scene).requestLoad("1"); });
  engineLog().removeSink(sink);
}
BENCHMARK(BM_LoadDemoRoom)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace adv
