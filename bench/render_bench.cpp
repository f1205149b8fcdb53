// Drawing the demo room at 1600 x 900 (frames per second over the 60 a window plays), and
// uploading a 32 x 32 dirty rectangle of a 1024 x 1024 texture against all of it.
#include <benchmark/benchmark.h>

#include "apps/input_script.h"
#include "apps/gameplay_types.h"
#include "platform/content/scene_loader.h"
#include "platform/graphics/texture2d.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/frame_renderer.h"

namespace adv {
namespace {

void DrawDemoRoom1600x900(benchmark::State& state) {
  TypeRegistry types;
  registerAllTypes(types);
  auto scene = loadSceneFile(ADVENTURE_SOURCE_DIR "/content/demo/room.json", types);
  if (!scene) return state.SkipWithError(scene.error().c_str());
  auto steps =
      InputScript::load(ADVENTURE_SOURCE_DIR "/content/demo/room.steps.json", **scene, types);
  if (!steps) return state.SkipWithError(steps.error().c_str());
  // Run to the last frame: the dialogue is up and the cursor is drawn.
  for (int64_t n = 0; n <= steps->lastFrame(); ++n) {
    steps->applyBeforeFrame(n, **scene, types);
    (*scene)->beginFrame(n, n / 60.0, 1 / 60.0);
    steps->applyInFrame(n, **scene, types);
    (*scene)->runFrameBody();
  }
  auto& renderer = (*scene)->service<FrameRenderer>();
  int64_t frame = steps->lastFrame() + 1;
  const bool wholeFrame = state.range(0) != 0;
  auto probe = std::move(*Texture2D::create(1, 1));
  for (auto _ : state) {
    (*scene)->runFrame(frame, frame / 60.0, 1 / 60.0);  // not drawn: nothing wants pixels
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
BENCHMARK(UploadTexture1024)->ArgName("side")->Arg(32)->Arg(1024)->Unit(benchmark::kMicrosecond);

}  // namespace adv
