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

// Live entries before those without a height, before destroyed ones; the position breaks
// ties, which makes the order strict and the (allocation-free) sort stable.
bool HeightOrder::precedes(const Keyed& a, const Keyed& b) {
  if (a.rank != b.rank) return a.rank > b.rank;
  if (a.rank == kHeight && a.height != b.height) return a.height > b.height;
  return a.position < b.position;
}

bool HeightOrder::sortByInsertion() {
  const size_t n = keyed_.size();
  size_t budget = 4 * n + 64;  // places moved in all
  for (size_t i = 1; i < n; ++i) {
    if (!precedes(keyed_[i], keyed_[i - 1])) continue;
    const Keyed item = keyed_[i];
    size_t j = i;
    do {
      if (budget-- == 0) {
        keyed_[j] = item;  // every entry still held once
        return false;
      }
      keyed_[j] = keyed_[j - 1];
      --j;
    } while (j > 0 && precedes(item, keyed_[j - 1]));
    keyed_[j] = item;
  }
  return true;
}

bool HeightOrder::arrange(std::vector<Ref<SceneObject>>& objects) {
  auto before = [](const Keyed& a, const Keyed& b) { return precedes(a, b); };
  // A list already in order (nothing moved past another) is left as it is.
  const bool inOrder = std::is_sorted(keyed_.begin(), keyed_.end(), before);
  if (!inOrder) {
    // The list keeps last frame's order, so from one frame to the next only a few entries
    // move, and a few places each: moved by insertion, they cost little. Past a budget of
    // moves the rest is sorted in full. The order is strict, so both give the same result.
    if (!sortByInsertion()) std::sort(keyed_.begin(), keyed_.end(), before);
    before_.assign(objects.begin(), objects.end());
    for (size_t i = 0; i < keyed_.size(); ++i) objects[i] = before_[keyed_[i].position];
  }
  heights_.resize(keyed_.size());
  for (size_t i = 0; i < keyed_.size(); ++i) heights_[i] = keyed_[i].height;
  return !inOrder;
}

}  // namespace adv
