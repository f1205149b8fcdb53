#pragma once
// Flood fill of a drawing's pixels: the 4-connected region of pixels whose colour lies
// within a tolerance of the seed pixel's (each premultiplied channel differing by at most
// `tolerance` of 255), so a region stops at the drawing's lines. Scanline order with an
// explicit stack: memory and time grow with the region, never the call depth.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/graphics/pixel_rect.h"

namespace adv {

// One row's run of a region: pixels x0 to x1 (both included) of row y.
struct PixelSpan {
  int y, x0, x1;
};

struct FillRegion {
  std::vector<PixelSpan> spans;
  PixelRect area;       // the smallest rectangle holding every span
  int64_t pixels = 0;   // how many pixels the spans cover
};

// Buffers a caller keeps between fills, so that a fill allocates nothing once warm.
struct FillScratch {
  std::vector<uint8_t> visited;
  std::vector<PixelSpan> stack;  // (y, x0, x1): runs of a row still to look at
};

// The region under (seedX, seedY) of a width x height picture; empty for a seed outside it.
void findFillRegion(std::span<const uint32_t> pixels, int width, int height, int seedX,
                    int seedY, int tolerance, FillScratch& scratch, FillRegion& out);

}  // namespace adv
