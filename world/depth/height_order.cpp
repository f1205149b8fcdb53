#include "world/depth/height_order.h"

#include <algorithm>
#include <limits>

namespace adv {

void HeightOrder::sort(std::vector<Ref<SceneObject>>& objects) {
  clear();
  keyed_.reserve(objects.size());
  for (const auto& ref : objects) {
    SceneObject* o = ref.get();
    add(o ? o->transform().position().y : std::numeric_limits<float>::quiet_NaN(), o != nullptr);
  }
  arrange(objects);
}

void HeightOrder::add(float height, bool live) {
  if (!live) height = std::numeric_limits<float>::quiet_NaN();
  Rank rank = !live ? kDestroyed : height != height ? kNoHeight : kHeight;
  keyed_.push_back({height, rank, static_cast<uint32_t>(keyed_.size())});
}

bool HeightOrder::arrange(std::vector<Ref<SceneObject>>& objects) {
  // Live entries before those without a height, before destroyed ones; the position breaks
  // ties, which makes the order strict and the (allocation-free) sort stable.
  auto before = [](const Keyed& a, const Keyed& b) {
    if (a.rank != b.rank) return a.rank > b.rank;
    if (a.rank == kHeight && a.height != b.height) return a.height > b.height;
    return a.position < b.position;
  };
  // A list already in order (nothing moved past another) is left as it is.
  const bool inOrder = std::is_sorted(keyed_.begin(), keyed_.end(), before);
  if (!inOrder) {
    std::sort(keyed_.begin(), keyed_.end(), before);
    before_.assign(objects.begin(), objects.end());
    for (size_t i = 0; i < keyed_.size(); ++i) objects[i] = before_[keyed_[i].position];
  }
  heights_.resize(keyed_.size());
  for (size_t i = 0; i < keyed_.size(); ++i) heights_[i] = keyed_[i].height;
  return !inOrder;
}

}  // namespace adv
