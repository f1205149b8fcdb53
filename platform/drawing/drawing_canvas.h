#pragma once
// The pixels of a drawing, on a Cairo image surface: premultiplied ARGB words (Cairo's
// ARGB32), row y of the drawing being memory row y, so drawing positions (pixels from the
// bottom-left corner, like textures) are Cairo's coordinates unchanged.
//
// Direct writes to pixels() must be followed by markDirty(); Cairo's drawing is flushed
// before pixels() hands the words out.
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/result.h"
#include "platform/graphics/color32.h"
#include "platform/graphics/pixel_rect.h"

namespace adv {

class Texture2D;

class DrawingCanvas {
 public:
  // Refused: a width or height of 0, negative or above the texture limit.
  static Result<DrawingCanvas> create(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  PixelRect bounds() const { return {0, 0, width_, height_}; }
  cairo_surface_t* surface() const { return surface_.get(); }

  std::span<uint32_t> pixels();
  std::span<const uint32_t> pixels() const;
  uint32_t pixel(int x, int y) const { return pixels()[index(x, y)]; }
  size_t index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }
  void markDirty(PixelRect area);

  void fill(uint32_t word);
  // Copies `area` (clipped to both) of a canvas of the same size.
  void copyFrom(const DrawingCanvas& other, PixelRect area);

 private:
  struct SurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
  };
  DrawingCanvas(int width, int height, cairo_surface_t* surface)
      : width_(width), height_(height), surface_(surface) {}

  int width_ = 0, height_ = 0;
  std::unique_ptr<cairo_surface_t, SurfaceFree> surface_;
};

// Conversions between texture colours and the canvas's premultiplied words.
uint32_t premultipliedWord(Color32 c);
Color32 straightColor(uint32_t word);

// A canvas holding a texture's pixels (level 0, rows bottom to top as both keep them).
Result<DrawingCanvas> canvasFromTexture(const Texture2D& texture);
// Writes `area` of the canvas into a texture of the same size and uploads that part.
void copyToTexture(const DrawingCanvas& canvas, PixelRect area, Texture2D& texture);

}  // namespace adv
