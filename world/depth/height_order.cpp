#include "world/depth/height_order.h"

#include <algorithm>
#include <limits>

namespace adv {

void HeightOrder::sort(std::vector<Ref<SceneObject>>& objects) {
  keyed_.clear();
  keyed_.reserve(objects.size());
  for (size_t i = 0; i < objects.size(); ++i) {
    SceneObject* o = objects[i].get();
    float y = o ? o->transform().position().y : std::numeric_limits<float>::quiet_NaN();
    Rank rank = !o ? kDestroyed : y != y ? kNoHeight : kHeight;
    keyed_.push_back({y, rank, static_cast<uint32_t>(i), objects[i]});
  }
  // Live entries before those without a height, before destroyed ones; the position breaks
  // ties, which makes the order strict and the (allocation-free) sort stable.
  auto before = [](const Keyed& a, const Keyed& b) {
    if (a.rank != b.rank) return a.rank > b.rank;
    if (a.rank == kHeight && a.height != b.height) return a.height > b.height;
    return a.position < b.position;
  };
  // A list already in order (nothing moved past another) is left as it is.
  const bool inOrder = std::is_sorted(keyed_.begin(), keyed_.end(), before);
  if (!inOrder) std::sort(keyed_.begin(), keyed_.end(), before);
  heights_.resize(keyed_.size());
  for (size_t i = 0; i < keyed_.size(); ++i) {
    if (!inOrder) objects[i] = keyed_[i].object;
    heights_[i] = keyed_[i].height;
  }
}

}  // namespace adv
