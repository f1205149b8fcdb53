#pragma once
// Decoding a PNG file's bytes with libpng, whose errors and warnings come back in the result
// instead of going to the standard error stream. Every kind of PNG becomes 8-bit RGBA:
// palettes and grey are expanded, transparency keys become alpha, 16-bit samples keep their
// high byte, and a picture without alpha is opaque. No gamma or colour-profile correction.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/result.h"

namespace adv {

struct DecodedPng {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // rows top to bottom, 4 bytes a pixel
};

// The pixels, or libpng's reason for refusing the file. Pictures wider or taller than
// `maxSide` are refused before their rows are decoded.
Result<DecodedPng> decodePng(std::span<const std::byte> file, int maxSide);

}  // namespace adv
