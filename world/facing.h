#pragma once
// Four-way facing of a walker, as its animator's "direction" parameter codes it.
#include "platform/math/vector.h"

namespace adv {

enum FacingCode : int { kFacingDown = 0, kFacingRight = 1, kFacingUp = 2, kFacingLeft = 3 };

// The heading of a velocity in the ground plane, in degrees in [0, 360): 0 along +z, 90 along
// +x. Height is ignored.
float headingDegrees(Vector3 velocity);
// The facing code of a heading: 1 (+x) from 45, 0 (-z) from 135, 3 (-x) from 225, otherwise
// (and for a heading that is not a number) 2 (+z). Each range includes its start.
int facingCode(float heading);

}  // namespace adv
