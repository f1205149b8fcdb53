#pragma once
// A rectangle of whole pixels, origin bottom-left.
#include <algorithm>

namespace adv {

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const PixelRect&) const = default;
  constexpr bool empty() const { return width <= 0 || height <= 0; }
  constexpr int xMax() const { return x + width; }
  constexpr int yMax() const { return y + height; }

  // The overlap of two rectangles (empty when they do not meet).
  constexpr PixelRect intersect(PixelRect o) const {
    int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    int x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
  }
  // The smallest rectangle holding both (an empty one adds nothing).
  constexpr PixelRect unite(PixelRect o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
    int x1 = std::max(xMax(), o.xMax()), y1 = std::max(yMax(), o.yMax());
    return {x0, y0, x1 - x0, y1 - y0};
  }
};

}  // namespace adv
