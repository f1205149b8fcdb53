#pragma once
// A colour of four 8-bit channels, the form pictures store their pixels in.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/math/color.h"

namespace adv {

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Color32&) const = default;

  // Channels clamped to 0..1 and rounded; NaN reads as 0.
  static Color32 from(Color c) {
    auto q = [](float v) {
      return static_cast<uint8_t>(v > 0 ? std::lround(std::min(v, 1.0f) * 255.0f) : 0);
    };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
  }
  Color toColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

}  // namespace adv
