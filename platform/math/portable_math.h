#pragma once
// Maths functions whose results are the same on every processor the engine runs on, for
// values that reach the engine's state. The C library's float versions of these (atan2f,
// tanf; acosf and asinf too) give other last bits on arm64 than on x86-64; its double versions
// agree, so these are computed in double and rounded once. See docs/platforms.md.
#include <cmath>

namespace adv {

inline float portableAtan2(float y, float x) {
  return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}
inline float portableTan(float radians) {
  return static_cast<float>(std::tan(static_cast<double>(radians)));
}

}  // namespace adv
