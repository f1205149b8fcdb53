/*
 * Turns an object's depth into the sorting order of its sprite. The start records the order the
 * sprite came with, and each later result is that base plus the depth steps, so repeated updates
 * do not add up. A result is reused while the depth's bits stay the same.
 */
#include "world/depth/arrange_sort.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "platform/reflect/type_registry.h"
#include "platform/scene/scene_object.h"

namespace adv {

void ArrangeSort::reflect(TypeBuilder<ArrangeSort>& type) {
  type.summary("Sets its sprite's sorting order from its depth: one step per 0.1 units nearer.")
      .needs<SpriteRenderer>()
      .field("everyFrame", &ArrangeSort::everyFrame);
}

// Depth 1.25 with origin order 5 gives ceil(-12.5) = -12, hence -7. The precision of the product
// matters: -0.3 as a float gives exactly 3 steps, while a double product would lie just above 3
// and round up to 4.
int ArrangeSort::orderForDepth(float z, int originOrder) {
  if (std::isnan(z)) return originOrder;
  // Single-precision product, as the depth is stored; computed wide and clamped so that a far
  // or infinite depth cannot overflow the int.
  double steps = std::ceil(static_cast<double>(z * -10.0f));
  double order = steps + originOrder;
  constexpr double kMin = std::numeric_limits<int>::min();
  constexpr double kMax = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(order, kMin, kMax));
}

void ArrangeSort::onStart() {
  spr_ = getComponent<SpriteRenderer>();
  if (!spr_) return;
  originOrder_ = spr_->sortingOrder;
  applyOrder();
}

void ArrangeSort::onUpdate() {
  if (everyFrame) applyOrder();
}

void ArrangeSort::applyOrder() {
  SpriteRenderer* sprite = spr_.get();
  if (!sprite) return;
  float z = transform().position().z;
  // Besides keeping the last order, this keeps NaN bits away from the comparison below, where they
  // could match the "nothing worked out yet" mark.
  if (std::isnan(z)) return;
  const auto zBits = std::bit_cast<uint32_t>(z);
  if (zBits != orderZ_) {
    order_ = orderForDepth(z, originOrder_);
    orderZ_ = zBits;
  }
  // Written even when the cached order is reused, so an order set elsewhere is replaced at the
  // next call.
  sprite->sortingOrder = order_;
}

}  // namespace adv
