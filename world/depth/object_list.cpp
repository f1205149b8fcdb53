#include "world/depth/object_list.h"

#include <algorithm>
#include <vector>

#include "platform/scene/scene.h"
#include "world/depth/deferred_removals.h"

namespace adv {

void ObjectList::snapshot(const List& list) {
  seenData_ = list.data();
  seenSize_ = list.size();
}

ObjectList::~ObjectList() {
  if (waitingIn_)
    if (auto* removals = waitingIn_->findService<DeferredRemovals>()) removals->forget(*this);
}

void ObjectList::sync(const List& list) {
  if (list.data() == seenData_ && list.size() == seenSize_) return;
  emptied_.clear();
  firstAt_.clear();
  counts_.clear(list.size());
  for (const auto& ref : list)
    if (ref) ++counts_[keyOf(ref.handle())];
  snapshot(list);
}

void ObjectList::flush(List& list) {
  sync(list);
  if (emptied_.empty()) return;
  std::sort(emptied_.begin(), emptied_.end());
  size_t kept = 0, next = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    if (next < emptied_.size() && emptied_[next] == i) {
      ++next;
      continue;
    }
    if (kept != i) list[kept] = std::move(list[i]);
    ++kept;
  }
  list.resize(kept);
  emptied_.clear();
  firstAt_.clear();
  snapshot(list);
}

void ObjectList::removeFirstAfterDestruction(Scene& scene, List& list, Ref<SceneObject> object) {
  if (!object) return;
  sync(list);
  const uint64_t key = keyOf(object.handle());
  uint32_t* counted = counts_.find(key);
  if (!counted || *counted == 0) return;
  // Emptying an entry moves none, so the first entries found once serve every removal
  // until the flush.
  if (emptied_.empty())
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i].handle()) firstAt_.try_emplace(keyOf(list[i].handle()), static_cast<uint32_t>(i));
  auto first = firstAt_.find(key);
  if (first == firstAt_.end()) return;
  const uint32_t at = first->second;
  list[at] = Ref<SceneObject>();
  emptied_.push_back(at);
  if (--*counted == 0) {
    counts_.erase(key);
    firstAt_.erase(first);
  } else {
    // Listed more than once (content wrote the list): the next entry is the first now.
    const Handle h = object.handle();
    size_t i = at + 1;
    while (i < list.size() && list[i].handle() != h) ++i;
    if (i < list.size())
      first->second = static_cast<uint32_t>(i);
    else
      firstAt_.erase(first);
  }
  waitingIn_ = &scene;
  scene.service<DeferredRemovals>().add(*this, list);
}

void ObjectList::dropDestroyed(List& list) {
  flush(list);
  // A destroyed object's handle never names a live one again: its count may stay.
  std::erase_if(list, [](const Ref<SceneObject>& o) { return !o; });
  snapshot(list);
}

void ObjectList::addUnique(List& list, Ref<SceneObject> object) {
  if (!object) return;
  flush(list);
  uint32_t& count = counts_[keyOf(object.handle())];
  if (count > 0) return;
  list.push_back(object);
  count = 1;
  snapshot(list);
}

void ObjectList::removeFirst(List& list, Ref<SceneObject> object) {
  if (!object) return;
  flush(list);
  const uint64_t key = keyOf(object.handle());
  uint32_t* counted = counts_.find(key);
  if (!counted || *counted == 0) return;
  // Handles compare without looking the objects up; a live object's handle is its own.
  const Handle h = object.handle();
  auto it = std::find_if(list.begin(), list.end(), [&](const Ref<SceneObject>& r) {
    return r.handle() == h && r;
  });
  if (it == list.end()) return;
  list.erase(it);
  if (--*counted == 0) counts_.erase(key);
  snapshot(list);
}

}  // namespace adv
