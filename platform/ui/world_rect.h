#pragma once
// The screen-aligned bounds of an element as an overlay canvas places it (world units are
// screen pixels there).
#include "platform/math/math.h"

namespace adv {

class RectTransform;

Rect worldRectOf(RectTransform& rt);

}  // namespace adv
