/*
 * Takes a snapshot of a sorter's inputs and later tells whether they still hold. Both remember and
 * unchanged build their stamps through now, so the two sides compare like with like; until the
 * first remember, or after forget, the answer is false.
 */
#include "world/depth/sorted_inputs.h"

#include <bit>

namespace adv {

SortedInputs::Stamps SortedInputs::now(float distance, uint64_t own) {
  // The distance by its bits: a distance that is not a number still compares as unchanged.
  return {SceneObject::structureStamp(), SceneObject::hierarchyStamp(),
          Transform::placementStamp(), own, std::bit_cast<uint32_t>(distance)};
}

void SortedInputs::remember(const std::vector<Ref<SceneObject>>& list, float distance,
                            uint64_t own) {
  stamps_ = now(distance, own);
  list_.resize(list.size());
  for (size_t i = 0; i < list.size(); ++i) list_[i] = list[i].handle();
  held_ = true;
}

bool SortedInputs::unchanged(const std::vector<Ref<SceneObject>>& list, float distance,
                             uint64_t own) const {
  if (!held_ || !(stamps_ == now(distance, own)) || list.size() != list_.size()) return false;
  // Compared position by position, so the same objects in another order count as a change.
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].handle() != list_[i]) return false;
  return true;
}

}  // namespace adv
