#pragma once
// The registration lists of the depth sorters: a list of objects that content may also read
// and write as a field, and a count of what it holds, so that adding and removing cost no
// scan of the whole list.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/scene/scene_object.h"

namespace adv {

class ObjectList {
 public:
  using List = std::vector<Ref<SceneObject>>;

  // Appends a live object unless the list already holds it.
  void addUnique(List& list, Ref<SceneObject> object);
  // Removes the first entry naming the object, if any.
  void removeFirst(List& list, Ref<SceneObject> object);
  // Drops the entries of destroyed objects, keeping the order of the others.
  void dropDestroyed(List& list);

 private:
  // Recounts the list when it was changed from outside (its size or storage moved).
  void sync(const List& list);
  void snapshot(const List& list);
  static uint64_t keyOf(Handle h) { return (static_cast<uint64_t>(h.index) << 32) | h.generation; }

  // Entries per object, by handle: an object destroyed and its slot reused is another key.
  std::unordered_map<uint64_t, uint32_t> counts_;
  const Ref<SceneObject>* seenData_ = nullptr;
  size_t seenSize_ = 0;
};

}  // namespace adv
