#pragma once
// Paints the pieces of strokes on a drawing with Cairo: a line from one drawing position to
// the next (a dot when both are the same), round caps and joins, `width` pixels across,
// antialiased or with hard edges, in a paint.
#include "platform/drawing/drawing_canvas.h"
#include "platform/drawing/flood_fill.h"
#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace adv {

// What a stroke lays down: a colour, or the pixels of a picture of the drawing's size at
// the same places (the eraser's clean page), or a picture tiled from the drawing's
// bottom-left corner (a pattern).
struct Paint {
  Color color = Color::black();
  const DrawingCanvas* picture = nullptr;
  bool tiled = false;
};

struct StrokeStyle {
  float width = 8;
  bool antialias = true;
};

// The pixels a piece from `a` to `b` can touch, clipped to the drawing.
PixelRect strokeBounds(const DrawingCanvas& canvas, Vector2 a, Vector2 b, float width);

void paintStroke(DrawingCanvas& canvas, Vector2 a, Vector2 b, const StrokeStyle& style,
                 const Paint& paint);

// The colour of `paint` at pixel (x, y), as a canvas word (for fills).
uint32_t paintWord(const Paint& paint, int x, int y);

// Lays `paint` on every pixel of a fill region, as it is (no blending).
void paintRegion(DrawingCanvas& canvas, const FillRegion& region, const Paint& paint);

}  // namespace adv
