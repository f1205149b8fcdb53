/*
 * Finds the region around a seed pixel one row at a time. Each stack entry names a row and a range
 * of columns to look at; fitting runs met there are grown sideways, marked visited, recorded as
 * spans and pushed as ranges for the rows below and above. The visited marks make the loop end,
 * since neighbouring rows keep pointing back at each other.
 */
#include "platform/drawing/flood_fill.h"

#include <algorithm>
#include <cstring>

namespace adv {

namespace {

// Compares the four bytes of a word one by one: with tolerance 25, 255 fits 230 but not 229.
bool within(uint32_t a, uint32_t b, int tolerance) {
  if (a == b) return true;
  for (int shift = 0; shift < 32; shift += 8) {
    int d = static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255);
    if (d > tolerance || d < -tolerance) return false;
  }
  return true;
}

}  // namespace

void findFillRegion(std::span<const uint32_t> pixels, int width, int height, int seedX,
                    int seedY, int tolerance, FillScratch& scratch, FillRegion& out) {
  out.spans.clear();
  out.area = {};
  out.pixels = 0;
  if (seedX < 0 || seedY < 0 || seedX >= width || seedY >= height) return;
  size_t count = static_cast<size_t>(width) * height;
  if (pixels.size() < count) return;
  scratch.visited.assign(count, 0);
  scratch.stack.clear();
  const uint32_t seed = pixels[static_cast<size_t>(seedY) * width + seedX];
  uint8_t* const visited = scratch.visited.data();
  const uint32_t* const words = pixels.data();
  auto fits = [=](size_t i) { return !visited[i] && within(words[i], seed, tolerance); };

  int minX = seedX, maxX = seedX, minY = seedY, maxY = seedY;
  // Pushed unmarked, so that the loop itself grows the seed into its first run.
  scratch.stack.push_back({seedY, seedX, seedX});
  while (!scratch.stack.empty()) {
    PixelSpan look = scratch.stack.back();
    scratch.stack.pop_back();
    const size_t row = static_cast<size_t>(look.y) * width;
    // Every run of fitting pixels that meets look.x0..look.x1, grown to its full length.
    for (int x = look.x0; x <= look.x1; ++x) {
      if (!fits(row + x)) continue;
      int x0 = x, x1 = x;
      while (x0 > 0 && fits(row + x0 - 1)) --x0;
      while (x1 + 1 < width && fits(row + x1 + 1)) ++x1;
      std::memset(visited + row + x0, 1, static_cast<size_t>(x1 - x0 + 1));
      out.spans.push_back({look.y, x0, x1});
      out.pixels += x1 - x0 + 1;
      minX = std::min(minX, x0);
      maxX = std::max(maxX, x1);
      minY = std::min(minY, look.y);
      maxY = std::max(maxY, look.y);
      // The run may be wider than the range that led to it, so the row it came from is looked at
      // again: columns 3 to 7 leading to 0 to 9 can uncover 0 and 1 there.
      if (look.y > 0) scratch.stack.push_back({look.y - 1, x0, x1});
      if (look.y + 1 < height) scratch.stack.push_back({look.y + 1, x0, x1});
      x = x1;
    }
  }
  // Both ends are included: columns 3 to 7 are 5 wide.
  if (out.pixels > 0) out.area = {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

}  // namespace adv
