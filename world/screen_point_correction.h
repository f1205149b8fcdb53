#pragma once
// The pointer position as a 16:9 picture sees it on a display that is narrower. Scenes are
// framed for 16:9; on a narrower display (4:3, say) the picture of a camera of pixel size
// W x H is a 16:9 strip of width H x ratio squeezed to the screen, so a pointer position is
// scaled about the centre of the camera's pixel rectangle before it is cast into the world.
#include "platform/math/vector.h"

namespace adv {

// The reference aspect ratio of the scenes: 16:9 in single precision (1.7777778).
inline constexpr float kReferenceAspect = 16.0f / 9.0f;

// `pointer` (pixels from the bottom-left corner; z passed on unchanged) corrected for a
// camera of `pixelWidth` x `pixelHeight` pixels when the main camera's aspect `mainAspect` is
// strictly below `referenceAspect`; otherwise `pointer` itself. A degenerate size or aspect
// (zero, negative or not a number) cannot be corrected for and leaves the pointer as it is.
Vector3 aspectCorrectedScreenPoint(Vector3 pointer, float pixelWidth, float pixelHeight,
                                   float mainAspect, float referenceAspect = kReferenceAspect);

}  // namespace adv
