#pragma once
// Encodes RGBA pixels as the bytes of a PNG file: 8-bit RGBA, one IDAT chunk compressed at
// the fastest level of a whole-buffer deflate, each row filtered by its difference from the
// row above (the first by its difference from the pixel to its left). The same pixels always
// give the same bytes.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/graphics/texture2d.h"

namespace adv {

// width x height pixels, rows bottom to top as the screen reads them; the file lists them
// top to bottom. Empty when width or height is not positive or the pixels are too few.
std::vector<uint8_t> encodePng(int width, int height, std::span<const Color32> pixels);

}  // namespace adv
