#include "world/depth/height_order.h"

#include <algorithm>
#include <limits>

namespace adv {

std::vector<float> sortByHeightDescending(std::vector<Ref<SceneObject>>& objects) {
  // Ranks order live entries before those whose height is not a number, and those before
  // destroyed entries, so that the ordering stays a strict weak one.
  enum Rank { kDestroyed, kNoHeight, kHeight };
  struct Keyed {
    float height;
    Rank rank;
    Ref<SceneObject> object;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(objects.size());
  for (auto& ref : objects) {
    SceneObject* o = ref.get();
    float y = o ? o->transform().position().y : std::numeric_limits<float>::quiet_NaN();
    keyed.push_back({y, !o ? kDestroyed : y != y ? kNoHeight : kHeight, ref});
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.rank != b.rank) return a.rank > b.rank;
    return a.rank == kHeight && a.height > b.height;
  });
  std::vector<float> heights(keyed.size());
  for (size_t i = 0; i < keyed.size(); ++i) {
    objects[i] = keyed[i].object;
    heights[i] = keyed[i].height;
  }
  return heights;
}

}  // namespace adv
