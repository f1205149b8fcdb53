#include "world/facing.h"

#include <cmath>

#include "platform/math/portable_math.h"

namespace adv {

float headingDegrees(Vector3 velocity) {
  // The single-precision degree factor, so that (1, 0, 1) comes out at exactly 45.
  float heading = portableAtan2(velocity.x, velocity.z) * 57.29578f;
  if (heading < 0) heading += 360;
  return heading;
}

int facingCode(float heading) {
  if (heading >= 45 && heading < 135) return kFacingRight;
  if (heading >= 135 && heading < 225) return kFacingDown;
  if (heading >= 225 && heading < 315) return kFacingLeft;
  return kFacingUp;
}

}  // namespace adv
