#include "minigames/swept_brush.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace adv {
namespace {

struct Point {
  double x, y;
};

// Cuts the segment a-b to the box [x0, x1] x [y0, y1] (Liang-Barsky); false when it misses.
bool clipSegment(Point& a, Point& b, double x0, double y0, double x1, double y1) {
  double t0 = 0, t1 = 1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - x0, x1 - a.x, a.y - y0, y1 - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  const Point start = a;
  a = {start.x + t0 * dx, start.y + t0 * dy};
  b = {start.x + t1 * dx, start.y + t1 * dy};
  return true;
}

// The pixels the segment passes through, row by row: in pixel row j they are the columns
// first..last. A line is monotone, so these ranges move one way from row to row, and
// neighbouring rows' ranges overlap or touch diagonally.
class SegmentCells {
 public:
  SegmentCells(Point a, Point b) : a_(a), b_(b) {
    if (a_.y > b_.y) std::swap(a_, b_);
    firstRow = static_cast<int64_t>(std::floor(a_.y));
    lastRow = static_cast<int64_t>(std::floor(b_.y));
  }

  int64_t firstRow, lastRow;

  void columns(int64_t row, int64_t& first, int64_t& last) const {
    if (firstRow == lastRow) {
      first = static_cast<int64_t>(std::floor(std::min(a_.x, b_.x)));
      last = static_cast<int64_t>(std::floor(std::max(a_.x, b_.x)));
      return;
    }
    // The segment enters the row at its bottom (or its start) and leaves it at its top,
    // which belongs to the row above: there the columns end just short of the exit.
    const double slope = (b_.x - a_.x) / (b_.y - a_.y);
    const double y0 = std::max(static_cast<double>(row), a_.y);
    const double y1 = std::min(static_cast<double>(row + 1), b_.y);
    const double enter = a_.x + (y0 - a_.y) * slope, leave = a_.x + (y1 - a_.y) * slope;
    const bool leavesAtTop = row < lastRow;
    const auto justBelow = [](double v) { return static_cast<int64_t>(std::ceil(v)) - 1; };
    const auto at = [](double v) { return static_cast<int64_t>(std::floor(v)); };
    if (slope >= 0) {
      first = at(enter);
      last = std::max(first, leavesAtTop ? justBelow(leave) : at(leave));
    } else {
      first = at(leave);  // approached from the right: the exit's own column
      last = at(enter);
    }
  }

 private:
  Point a_, b_;
};

}  // namespace

PixelRect sweepBrush(Texture2D& mask, Vector2 from, Vector2 to, int brush, uint8_t alpha) {
  if (brush < 1) return {};
  if (!std::isfinite(from.x) || !std::isfinite(from.y) || !std::isfinite(to.x) ||
      !std::isfinite(to.y))
    return {};
  const int64_t w = mask.width(), h = mask.height(), side = brush;
  // A brush placed outside [-side, w] x [-side, h] covers no pixel of the mask: the segment
  // is cut to that box first (with a pixel to spare), which also keeps every number small.
  Point a{from.x, from.y}, b{to.x, to.y};
  if (!clipSegment(a, b, -static_cast<double>(side) - 1, -static_cast<double>(side) - 1,
                   static_cast<double>(w) + 1, static_cast<double>(h) + 1))
    return {};
  const SegmentCells cells(a, b);

  // Mask row r is covered by the brushes placed on the segment's rows r - side + 1 .. r;
  // the columns they cover form one run, from the leftmost first column to the rightmost
  // last column plus the brush. The ranges are monotone, so the extremes lie at the ends
  // of that window of rows.
  const int64_t rowFrom = std::max<int64_t>(0, cells.firstRow);
  const int64_t rowTo = std::min<int64_t>(h - 1, cells.lastRow + side - 1);
  PixelRect touched;
  for (int64_t r = rowFrom; r <= rowTo; ++r) {
    const int64_t low = std::max(cells.firstRow, r - side + 1), high = std::min(cells.lastRow, r);
    int64_t firstLow, lastLow, firstHigh, lastHigh;
    cells.columns(low, firstLow, lastLow);
    cells.columns(high, firstHigh, lastHigh);
    const int64_t x0 = std::max<int64_t>(0, std::min(firstLow, firstHigh));
    const int64_t x1 = std::min<int64_t>(w, std::max(lastLow, lastHigh) + side);
    if (x1 <= x0) continue;
    const PixelRect run{static_cast<int>(x0), static_cast<int>(r), static_cast<int>(x1 - x0), 1};
    mask.setAlpha(run, alpha);
    touched = touched.unite(run);
  }
  return touched;
}

}  // namespace adv
