#include "world/screen_point_correction.h"

namespace adv {

Vector3 aspectCorrectedScreenPoint(Vector3 pointer, float pixelWidth, float pixelHeight,
                                   float mainAspect, float referenceAspect) {
  // Written as negated comparisons so that NaN counts as degenerate too.
  if (!(mainAspect > 0) || !(pixelWidth > 0) || !(pixelHeight > 0)) return pointer;
  if (!(mainAspect < referenceAspect)) return pointer;
  const float wide = pixelHeight * referenceAspect;  // width of a 16:9 picture of that height
  const float high = wide / mainAspect;
  return {pointer.x * wide / pixelWidth + (pixelWidth - wide) * 0.5f,
          pointer.y * high / pixelHeight + (pixelHeight - high) * 0.5f, pointer.z};
}

}  // namespace adv
