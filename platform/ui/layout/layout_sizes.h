#pragma once
// What the layout system asks of an element on one axis (0: width, 1: height): its
// minimum, preferred and flexible sizes. Flexible sizes share out the space left over after
// every element has its preferred size, in proportion.
//
// Where the sizes come from: a layout group on the object (what its children need), else a
// text (its unwrapped width; its height at the rectangle's width), else an image with a
// sprite (the sprite's size); a LayoutElement then replaces each value it sets (0 or more).
// An element with none of these has sizes 0.
#include "platform/math/math.h"

namespace adv {

class RectTransform;

struct AxisSizes {
  float min = 0;
  float preferred = 0;
  float flexible = 0;
};

inline float& axisOf(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
inline float axisOf(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// The element's sizes; the preferred size is never below the minimum.
AxisSizes layoutSizesOf(RectTransform& rt, int axis);
// Whether a layout group lays the element out (false for an inactive object or a
// LayoutElement with ignoreLayout).
bool takesPartInLayout(RectTransform& rt);

// Sets the element's width (axis 0) or height (1) keeping its anchors.
void setSizeWithCurrentAnchors(RectTransform& rt, int axis, float size);
// Pins the element to its parent's top-left corner and places it `pos` from that corner
// along the axis (rightward, downward), `size` long.
void setChildAlongAxis(RectTransform& child, int axis, float pos, float size);
// The same keeping the child's size.
void setChildAlongAxis(RectTransform& child, int axis, float pos);

}  // namespace adv
