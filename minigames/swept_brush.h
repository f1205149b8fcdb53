#pragma once
// The square brush of a scratch-off mask, swept along a stroke segment.
//
// A brush of side `brush` at a point p (mask pixels, fractions allowed) covers the pixels
// [floor(p.x), floor(p.x) + brush) x [floor(p.y), floor(p.y) + brush): its lower-left corner
// sits on the point's pixel. A sweep from `from` to `to` covers every pixel that the brush
// covers at some point of the segment, so a stroke is continuous however far the pointer
// moved between two frames. The covered pixels are written a row run at a time, and only
// the part inside the mask.
#include <cstdint>

#include "platform/graphics/pixel_rect.h"
#include "platform/graphics/texture2d.h"
#include "platform/math/math.h"

namespace adv {

// Sets the alpha of the swept pixels to `alpha`, keeping their colour channels, and returns
// the rectangle of the mask they lie in (empty when none do). A brush below 1 and points
// that are not finite cover nothing.
PixelRect sweepBrush(Texture2D& mask, Vector2 from, Vector2 to, int brush, uint8_t alpha = 0);

}  // namespace adv
