#pragma once
// Weighted draw: an index chosen with probability weight[i] / total. r is uniform in
// [0, total] (both ends possible); walking the weights in order, index i is returned when
// r < weight[i], else weight[i] is taken off r. -1 when the walk ends (always for a total of
// 0, and for r equal to the total). Negative and NaN weights count as 0.
#include <span>

#include "platform/core/random.h"

namespace adv {

int weightedDraw(std::span<const float> weights, Random& random = engineRandom());

}  // namespace adv
