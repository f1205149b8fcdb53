#pragma once
// Checks for field writes, shared by every type: each returns "" for a value it accepts,
// else why it refuses it (TypeBuilder::field(name, member, check)).
//
//   type.field("radius", &CircleCollider2D::radius, checks::notNegative)
//       .field("alpha", &Fade::alpha, checks::inRange(0.0f, 1.0f));
#include <cmath>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/rect.h"
#include "platform/math/vector.h"
#include "platform/reflect/value.h"

namespace adv::checks {

namespace detail {
inline bool isFinite(float v) {
  return std::isfinite(v);
}
using ::adv::isFinite;
inline bool isFinite(Rect r) {
  return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) &&
         std::isfinite(r.height);
}
template <class V>
bool isFinite(const std::vector<V>& list) {
  for (const V& v : list)
    if (!isFinite(v)) return false;
  return true;
}
}  // namespace detail

// A finite number, point, rectangle or list of them (no NaN, no infinity).
inline constexpr struct Finite {
  template <class V>
  std::string operator()(const V& v) const {
    return detail::isFinite(v) ? "" : "must be finite";
  }
} finite;

// A finite number of at least 0; for a size, finite parts of at least 0.
inline constexpr struct NotNegative {
  std::string operator()(const int& v) const { return v >= 0 ? "" : "must be at least 0"; }
  std::string operator()(const float& v) const {
    return std::isfinite(v) && v >= 0 ? "" : "must be a number of at least 0";
  }
  std::string operator()(const Vector2& v) const {
    return detail::isFinite(v) && v.x >= 0 && v.y >= 0 ? ""
                                                       : "must have finite parts of at least 0";
  }
  std::string operator()(const Vector3& v) const {
    return detail::isFinite(v) && v.x >= 0 && v.y >= 0 && v.z >= 0
               ? ""
               : "must have finite parts of at least 0";
  }
} notNegative;

// A colour whose channels (red, green, blue, alpha) are each from 0 to 1: drawing clamps
// to that range, so a channel outside it would show as another colour than the one written.
inline constexpr struct ColorChannels {
  std::string operator()(const Color& c) const {
    auto in = [](float v) { return v >= 0 && v <= 1; };
    return in(c.r) && in(c.g) && in(c.b) && in(c.a) ? "" : "must have channels from 0 to 1";
  }
} colorChannels;

// A finite number above 0.
inline constexpr struct Positive {
  std::string operator()(const float& v) const {
    return std::isfinite(v) && v > 0 ? "" : "must be a number above 0";
  }
} positive;

// A number from `low` to `high`, both included.
struct InRange {
  float low, high;
  std::string operator()(const float& v) const {
    return v >= low && v <= high
               ? ""
               : "must be a number from " + formatFloat(low) + " to " + formatFloat(high);
  }
};
inline InRange inRange(float low, float high) {
  return {low, high};
}

}  // namespace adv::checks
