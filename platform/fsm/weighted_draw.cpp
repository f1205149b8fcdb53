#include "platform/fsm/weighted_draw.h"

#include <cmath>
#include <limits>

namespace adv {
namespace {

float usable(float w) {
  return std::isnan(w) || w < 0 ? 0.0f : w;
}

}  // namespace

int weightedDraw(std::span<const float> weights, Random& random) {
  double total = 0;
  for (float w : weights) total += usable(w);
  // All 32 bits over their largest value: 0 and 1 are both possible.
  double r = total * (random.next() / static_cast<double>(std::numeric_limits<uint32_t>::max()));
  for (size_t i = 0; i < weights.size(); ++i) {
    const double w = usable(weights[i]);
    if (r < w) return static_cast<int>(i);
    r -= w;
  }
  return -1;
}

}  // namespace adv
