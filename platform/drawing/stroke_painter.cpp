/*
 * Lays paint on a canvas in two ways. Stroke pieces go through Cairo, which blends colours and
 * tiled patterns over what is there, while fill regions are written straight into the pixel words
 * and replace it. A paint only points at its picture, so that canvas must outlive the call.
 * Nothing here records undo, so a caller that wants it saves the touched area first, which
 * strokeBounds gives for a piece.
 */
#include "platform/drawing/stroke_painter.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace adv {

// A dot at (10, 10) of width 8 has r = 5, so it covers 5 to 15 both ways: a 10 x 10 rectangle.
PixelRect strokeBounds(const DrawingCanvas& canvas, Vector2 a, Vector2 b, float width) {
  // Half the width plus a pixel of antialiasing on every side.
  float r = width / 2 + 1;
  float x0 = std::floor(std::min(a.x, b.x) - r), y0 = std::floor(std::min(a.y, b.y) - r);
  float x1 = std::ceil(std::max(a.x, b.x) + r), y1 = std::ceil(std::max(a.y, b.y) + r);
  PixelRect all = canvas.bounds();
  // The test is negated so that a NaN edge also gives an empty area.
  if (!(x1 > 0 && y1 > 0 && x0 < all.width && y0 < all.height)) return {};
  // Clamped while still a float, because converting a float beyond the range of int is undefined.
  auto clampTo = [](float v, int hi) { return static_cast<int>(std::clamp(v, 0.0f, float(hi))); };
  int ix0 = clampTo(x0, all.width), iy0 = clampTo(y0, all.height);
  int ix1 = clampTo(x1, all.width), iy1 = clampTo(y1, all.height);
  return PixelRect{ix0, iy0, ix1 - ix0, iy1 - iy0}.intersect(all);
}

void paintStroke(DrawingCanvas& canvas, Vector2 a, Vector2 b, const StrokeStyle& style,
                 const Paint& paint) {
  struct ContextFree {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
  };
  std::unique_ptr<cairo_t, ContextFree> owned(cairo_create(canvas.surface()));
  cairo_t* cr = owned.get();
  cairo_set_antialias(cr, style.antialias ? CAIRO_ANTIALIAS_GOOD : CAIRO_ANTIALIAS_NONE);
  cairo_set_line_width(cr, style.width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (paint.picture) {
    cairo_set_source_surface(cr, paint.picture->surface(), 0, 0);
    if (paint.tiled) cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
    // Picture and canvas pixels line up one to one, so nearest copies them without smoothing.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    // The eraser puts back the page's pixels as they are, whatever lies under them.
    if (!paint.tiled) cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  } else {
    cairo_set_source_rgba(cr, paint.color.r, paint.color.g, paint.color.b, paint.color.a);
  }
  // With equal ends Cairo still paints a round cap, which makes the dot of a press.
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  cairo_stroke(cr);
  // Finishes Cairo's pending drawing before the pixels are read directly.
  cairo_surface_flush(canvas.surface());
}

uint32_t paintWord(const Paint& paint, int x, int y) {
  if (!paint.picture) return premultipliedWord(Color32::from(paint.color));
  const DrawingCanvas& p = *paint.picture;
  if (paint.tiled) {
    // Wraps into the tile: x = 70 in a pattern 32 wide reads column 6.
    x %= p.width();
    y %= p.height();
  } else if (x >= p.width() || y >= p.height()) {
    return 0;
  }
  return p.pixel(x, y);
}

void paintRegion(DrawingCanvas& canvas, const FillRegion& region, const Paint& paint) {
  auto pixels = canvas.pixels();
  if (!paint.picture) {
    const uint32_t word = paintWord(paint, 0, 0);
    for (const PixelSpan& s : region.spans)
      std::fill(&pixels[canvas.index(s.x0, s.y)], &pixels[canvas.index(s.x1, s.y)] + 1, word);
  } else {
    for (const PixelSpan& s : region.spans)
      for (int x = s.x0; x <= s.x1; ++x) pixels[canvas.index(x, s.y)] = paintWord(paint, x, s.y);
  }
  // The words were written without Cairo, so the canvas has to be told what changed.
  canvas.markDirty(region.area);
}

}  // namespace adv
