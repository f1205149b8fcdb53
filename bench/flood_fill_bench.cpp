// Flood fill of a 1,024 x 1,024 region (the whole drawing, one colour): the scanline search
// and the painting of its spans, alone and with the undo snapshot a fill takes, in pixels
// per second; and a memset of the same 4 MiB buffer. The fill measures memset beside each
// of its own iterations and reports how many times slower it is ("x_memset").
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>

#include "platform/drawing/drawing_canvas.h"
#include "platform/drawing/flood_fill.h"
#include "platform/drawing/stroke_painter.h"
#include "platform/drawing/undo_history.h"

namespace adv {
namespace {

constexpr int kSide = 1024;
constexpr int64_t kPixels = int64_t{kSide} * kSide;

void fill(benchmark::State& state, bool withUndo) {
  auto canvas = DrawingCanvas::create(kSide, kSide);
  if (!canvas) {
    state.SkipWithError(canvas.error().c_str());
    return;
  }
  canvas->fill(0xFFFFFFFF);
  FillScratch scratch;
  FillRegion region;
  UndoHistory history(1, 64u << 20);
  const Paint colours[2] = {Paint{Color{1, 0, 0, 1}}, Paint{Color::white()}};
  int turn = 0;
  double fillSeconds = 0, memsetSeconds = 0;
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    auto t0 = Clock::now();
    findFillRegion(canvas->pixels(), kSide, kSide, kSide / 2, kSide / 2, 25, scratch, region);
    if (withUndo) {
      history.begin(*canvas);
      for (const PixelSpan& s : region.spans) history.saveBefore(*canvas, {s.x0, s.y, s.x1 - s.x0 + 1, 1});
      history.commit();
    }
    paintRegion(*canvas, region, colours[turn ^= 1]);
    auto t1 = Clock::now();
    auto words = canvas->pixels();
    std::memset(words.data(), turn ? 0xFF : 0xFE, words.size_bytes());
    benchmark::ClobberMemory();
    auto t2 = Clock::now();
    canvas->fill(0xFFFFFFFF);  // the region uniform again for the next fill
    fillSeconds += std::chrono::duration<double>(t1 - t0).count();
    memsetSeconds += std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    if (region.pixels != kPixels) state.SkipWithError("the fill missed pixels");
  }
  state.SetItemsProcessed(state.iterations() * kPixels);
  state.counters["x_memset"] = memsetSeconds > 0 ? fillSeconds / memsetSeconds : 0;
}

void BM_FloodFill1024(benchmark::State& state) {
  fill(state, false);
}
BENCHMARK(BM_FloodFill1024)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FloodFill1024WithUndo(benchmark::State& state) {
  fill(state, true);
}
BENCHMARK(BM_FloodFill1024WithUndo)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Memset1024(benchmark::State& state) {
  std::vector<uint32_t> buffer(kPixels);
  uint8_t value = 0;
  for (auto _ : state) {
    std::memset(buffer.data(), ++value, buffer.size() * sizeof(uint32_t));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kPixels);
}
BENCHMARK(BM_Memset1024)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace adv
