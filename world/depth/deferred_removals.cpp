/*
 * Collects pairs of owner and list during a destroy phase, then has each owner flush its list
 * once.
 */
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

// A flush must not add or forget entries here, since that would change `pending_` under the loop.
void DeferredRemovals::afterDestruction() {
  for (const auto& [owner, list] : pending_) owner->flush(*list);
  pending_.clear();
}

}  // namespace adv
