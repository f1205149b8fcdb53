/*
 * Gathers the math types behind one include and adds float helpers; lerp here limits t to 0..1,
 * unlike the vector versions.
 */
#pragma once
// Everything of the math module, plus scalar helpers.
#include <algorithm>
#include <cmath>

#include "platform/math/color.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/quaternion.h"
#include "platform/math/rect.h"
#include "platform/math/vector.h"

namespace adv {

inline constexpr float kDeg2Rad = 3.14159265358979f / 180.0f;
inline constexpr float kRad2Deg = 180.0f / 3.14159265358979f;

inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
// The tolerance is relative; its tiny floor lets two zeros pass the strict comparison.
inline bool approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-45f * 8);
}

}  // namespace adv
