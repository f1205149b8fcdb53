/*
 * Tells whether all ten numbers of a pose are finite, so that callers can keep a broken transform
 * out of the collision world.
 */
#include "platform/physics/internal/collider_shape.h"

#include <cmath>

namespace adv {

bool ColliderPose::finite() const {
  return std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z) &&
         std::isfinite(rotation.x) && std::isfinite(rotation.y) && std::isfinite(rotation.z) &&
         std::isfinite(rotation.w) && std::isfinite(scale.x) && std::isfinite(scale.y) &&
         std::isfinite(scale.z);
}

}  // namespace adv
