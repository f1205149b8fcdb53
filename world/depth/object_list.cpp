#include "world/depth/object_list.h"

#include <algorithm>
#include <vector>

namespace adv {

void ObjectList::snapshot(const List& list) {
  seenData_ = list.data();
  seenSize_ = list.size();
}

void ObjectList::sync(const List& list) {
  if (list.data() == seenData_ && list.size() == seenSize_) return;
  counts_.clear();
  for (const auto& ref : list)
    if (ref) ++counts_[keyOf(ref.handle())];
  snapshot(list);
}

void ObjectList::dropDestroyed(List& list) {
  sync(list);
  // A destroyed object's handle never names a live one again: its count may stay.
  std::erase_if(list, [](const Ref<SceneObject>& o) { return !o; });
  snapshot(list);
}

void ObjectList::addUnique(List& list, Ref<SceneObject> object) {
  if (!object) return;
  sync(list);
  uint32_t& count = counts_[keyOf(object.handle())];
  if (count > 0) return;
  list.push_back(object);
  count = 1;
  snapshot(list);
}

void ObjectList::removeFirst(List& list, Ref<SceneObject> object) {
  if (!object) return;
  sync(list);
  auto counted = counts_.find(keyOf(object.handle()));
  if (counted == counts_.end() || counted->second == 0) return;
  // Handles compare without looking the objects up; a live object's handle is its own.
  const Handle h = object.handle();
  auto it = std::find_if(list.begin(), list.end(), [&](const Ref<SceneObject>& r) {
    return r.handle() == h && r;
  });
  if (it == list.end()) return;
  list.erase(it);
  if (--counted->second == 0) counts_.erase(counted);
  snapshot(list);
}

}  // namespace adv
