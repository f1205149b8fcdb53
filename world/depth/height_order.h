#pragma once
// Orders scene objects by height (world y), highest first, for the depth sorters.
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/scene_object.h"

namespace adv {

// Sorts `objects` by world y, highest first, and returns the heights in the new order (each
// read once; a destroyed entry's is not a number). The sort is stable: entries of equal
// height keep the order they had, so the same scene always draws the same way. Destroyed
// entries go last, in their previous order.
std::vector<float> sortByHeightDescending(std::vector<Ref<SceneObject>>& objects);

// Whether two neighbouring heights are far enough apart to be drawn as separate groups.
inline bool heightsSeparate(float upper, float lower, float distance) {
  float gap = upper - lower;
  return (gap < 0 ? -gap : gap) >= distance;
}

}  // namespace adv
