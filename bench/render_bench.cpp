// Drawing the demo room at 1600 x 900 (frames per second over the 60 a window plays), with a
// screenshot of every frame written to a PNG file, and uploading a 32 x 32 dirty rectangle
// of a 1024 x 1024 texture against all of it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "apps/input_script.h"
#include "apps/gameplay_types.h"
#include "platform/scene_files/scene_loader.h"
#include "platform/graphics/picture_file.h"
#include "platform/graphics/texture2d.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/frame_renderer.h"

namespace adv {
namespace {

// The demo room run to its last step (the dialogue is up and the cursor is drawn), or none
// with the benchmark skipped; `frame` is the next frame's number.
std::unique_ptr<Scene> demoRoomAtItsLastStep(benchmark::State& state, int64_t& frame) {
  static const TypeRegistry& types = *[] {
    auto* registry = new TypeRegistry;
    registerAllTypes(*registry);
    return registry;
  }();
  auto scene = loadSceneFile(ADVENTURE_SOURCE_DIR "/content/demo/room.json", types);
  if (!scene) return state.SkipWithError(scene.error().c_str()), nullptr;
  auto steps =
      InputScript::load(ADVENTURE_SOURCE_DIR "/content/demo/room.steps.json", **scene, types);
  if (!steps) return state.SkipWithError(steps.error().c_str()), nullptr;
  for (int64_t n = 0; n <= steps->lastFrame(); ++n) {
    steps->applyBeforeFrame(n, **scene, types);
    (*scene)->beginFrame(n, n / 60.0, 1 / 60.0);
    steps->applyInFrame(n, **scene, types);
    (*scene)->runFrameBody();
  }
  frame = steps->lastFrame() + 1;
  return std::move(*scene);
}

void DrawDemoRoom1600x900(benchmark::State& state) {
  int64_t frame = 0;
  auto scene = demoRoomAtItsLastStep(state, frame);
  if (!scene) return;
  auto& renderer = scene->service<FrameRenderer>();
  const bool wholeFrame = state.range(0) != 0;
  auto probe = std::move(*Texture2D::create(1, 1));
  for (auto _ : state) {
    scene->runFrame(frame, frame / 60.0, 1 / 60.0);  // not drawn: nothing wants pixels
    // Drawing alone (a one-pixel screen read) or drawing and reading the whole frame back
    // (a screenshot).
    if (wholeFrame)
      benchmark::DoNotOptimize(renderer.pixels().data());
    else
      renderer.readScreen({0, 0, 1, 1}, *probe);
    ++frame;
  }
  state.counters["fps/60"] =
      benchmark::Counter(1.0 / 60, benchmark::Counter::kIsIterationInvariantRate);
}

// Every frame drawn, read back and written as a PNG file, as `adventure run` does for a
// screenshot of each frame; the file's size is reported.
void ScreenshotEveryFrame1600x900(benchmark::State& state) {
  int64_t frame = 0;
  auto scene = demoRoomAtItsLastStep(state, frame);
  if (!scene) return;
  auto& renderer = scene->service<FrameRenderer>();
  char name[] = "/tmp/screenshot-bench-XXXXXX.png";
  int fd = mkstemps(name, 4);
  if (fd < 0) return state.SkipWithError("no temporary file");
  close(fd);
  for (auto _ : state) {
    renderer.wantFrame(frame);
    scene->runFrame(frame, frame / 60.0, 1 / 60.0);
    if (!savePng(name, renderer.width(), renderer.height(), renderer.pixels()))
      return state.SkipWithError("the PNG file could not be written");
    ++frame;
  }
  if (FILE* file = std::fopen(name, "rb")) {
    std::fseek(file, 0, SEEK_END);
    state.counters["file_KiB"] = static_cast<double>(std::ftell(file)) / 1024;
    std::fclose(file);
  }
  std::remove(name);
  state.counters["fps"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}

void UploadTexture1024(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  auto texture = Texture2D::create(1024, 1024);
  int x = 0;
  for (auto _ : state) {
    (*texture)->setPixel32(x, 100, {1, 2, 3, 4});
    (*texture)->upload({x, 100, side, side});
    x = side < 1024 ? (x + 37) % (1024 - side) : 0;
  }
}

}  // namespace

BENCHMARK(DrawDemoRoom1600x900)->ArgName("readBack")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ScreenshotEveryFrame1600x900)->Unit(benchmark::kMillisecond);
BENCHMARK(UploadTexture1024)->ArgName("side")->Arg(32)->Arg(1024)->Unit(benchmark::kMicrosecond);

}  // namespace adv
