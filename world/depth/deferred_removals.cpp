#include "world/depth/deferred_removals.h"

#include <algorithm>

namespace adv {

void DeferredRemovals::add(ObjectList& owner, ObjectList::List& list) {
  for (const auto& [o, l] : pending_)
    if (o == &owner && l == &list) return;
  pending_.emplace_back(&owner, &list);
}

void DeferredRemovals::forget(const ObjectList& owner) {
  std::erase_if(pending_, [&](const auto& entry) { return entry.first == &owner; });
}

void DeferredRemovals::afterDestruction() {
  // A flush adds nothing back, but the list is taken first all the same.
  auto pending = std::move(pending_);
  pending_.clear();
  for (const auto& [owner, list] : pending) owner->flush(*list);
}

}  // namespace adv
