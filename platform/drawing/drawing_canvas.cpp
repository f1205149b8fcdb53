/*
 * Stores a drawing's pixels in a Cairo surface and converts them to and from texture colours. Code
 * that writes words directly takes them from pixels, which flushes Cairo first, and then calls
 * markDirty so that Cairo sees the change; fill and copyFrom do both themselves. canvasFromTexture
 * premultiplies a texture's colours on the way in, and copyToTexture undoes that on the way out.
 */
#include "platform/drawing/drawing_canvas.h"

#include <algorithm>
#include <cstring>

#include "platform/graphics/texture2d.h"

namespace adv {

Result<DrawingCanvas> DrawingCanvas::create(int width, int height) {
  if (width <= 0 || height <= 0 || width > Texture2D::kMaxSize || height > Texture2D::kMaxSize)
    return fail("a drawing of " + std::to_string(width) + " x " + std::to_string(height) +
                " pixels cannot be made (each side must be 1 to " +
                std::to_string(Texture2D::kMaxSize) + ")");
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  // Cairo reports failure through a surface in an error state, not a null pointer, and that
  // surface still has to be destroyed.
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return fail("a drawing of " + std::to_string(width) + " x " + std::to_string(height) +
                " pixels does not fit in memory");
  }
  return DrawingCanvas(width, height, s);
}

std::span<uint32_t> DrawingCanvas::pixels() {
  cairo_surface_flush(surface());
  // ARGB32 rows are exactly width words long (Cairo's stride for the format).
  return {reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface())),
          static_cast<size_t>(width_) * height_};
}

// The cast is needed because the flush takes a non-const surface; callers still get read-only
// words.
std::span<const uint32_t> DrawingCanvas::pixels() const {
  return const_cast<DrawingCanvas*>(this)->pixels();
}

void DrawingCanvas::markDirty(PixelRect area) {
  area = area.intersect(bounds());
  if (!area.empty())
    cairo_surface_mark_dirty_rectangle(surface(), area.x, area.y, area.width, area.height);
}

void DrawingCanvas::fill(uint32_t word) {
  std::ranges::fill(pixels(), word);
  markDirty(bounds());
}

void DrawingCanvas::copyFrom(const DrawingCanvas& other, PixelRect area) {
  area = area.intersect(bounds()).intersect(other.bounds());
  if (area.empty()) return;
  auto to = pixels();
  auto from = other.pixels();
  // Copied row by row, because an area narrower than the canvas is not contiguous in memory.
  for (int y = area.y; y < area.yMax(); ++y)
    std::memcpy(&to[index(area.x, y)], &from[other.index(area.x, y)],
                static_cast<size_t>(area.width) * sizeof(uint32_t));
  markDirty(area);
}

// Adding 127 rounds to the nearest value: red 200 at alpha 128 gives (25600 + 127) / 255 = 100.
uint32_t premultipliedWord(Color32 c) {
  auto mul = [a = c.a](uint8_t v) { return static_cast<uint32_t>((v * a + 127) / 255); };
  return static_cast<uint32_t>(c.a) << 24 | mul(c.r) << 16 | mul(c.g) << 8 | mul(c.b);
}

Color32 straightColor(uint32_t word) {
  uint32_t a = word >> 24;
  // With alpha 0 the colour is lost, and the division below would be by zero.
  if (a == 0) return {};
  // Red 100 at alpha 128 gives (25500 + 64) / 128 = 199, so a trip through the canvas can shift a
  // channel slightly. The cap catches channels above their alpha: 130 at alpha 128 would give 259.
  auto un = [a](uint32_t v) { return static_cast<uint8_t>(std::min<uint32_t>(255, (v * 255 + a / 2) / a)); };
  return {un((word >> 16) & 255), un((word >> 8) & 255), un(word & 255), static_cast<uint8_t>(a)};
}

Result<DrawingCanvas> canvasFromTexture(const Texture2D& texture) {
  auto made = DrawingCanvas::create(texture.width(), texture.height());
  if (!made) return fail(made.error());
  std::vector<Color32> colours =
      texture.getPixels32({0, 0, texture.width(), texture.height()});
  auto to = made->pixels();
  for (size_t i = 0; i < colours.size() && i < to.size(); ++i) to[i] = premultipliedWord(colours[i]);
  made->markDirty(made->bounds());
  return made;
}

void copyToTexture(const DrawingCanvas& canvas, PixelRect area, Texture2D& texture) {
  area = area.intersect(canvas.bounds()).intersect({0, 0, texture.width(), texture.height()});
  if (area.empty()) return;
  auto from = canvas.pixels();
  // The block holds only the area, so its rows are area.width long and start at 0, while the
  // canvas is read at the area's offset.
  std::vector<Color32> block(static_cast<size_t>(area.width) * area.height);
  for (int y = 0; y < area.height; ++y)
    for (int x = 0; x < area.width; ++x)
      block[static_cast<size_t>(y) * area.width + x] =
          straightColor(from[canvas.index(area.x + x, area.y + y)]);
  (void)texture.setPixels32(area, block);
  texture.upload(area);
}

}  // namespace adv
