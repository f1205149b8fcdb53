/*
 * Grows a box from the first corner over the rest, so a rotated element gets the upright box
 * around it; z is ignored.
 */
#include "platform/ui/world_rect.h"

#include <algorithm>

#include "platform/ui/rect_transform.h"

namespace adv {

Rect worldRectOf(RectTransform& rt) {
  auto c = rt.worldCorners();
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vector3& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace adv
