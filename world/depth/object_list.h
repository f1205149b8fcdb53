#pragma once
// The registration lists of the depth sorters: a list of objects that content may also read
// and write as a field, and a count of what it holds, so that adding and removing cost no
// scan of the whole list.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/scene/scene_object.h"
#include "world/depth/handle_counts.h"

namespace adv {

class Scene;

class ObjectList {
 public:
  using List = std::vector<Ref<SceneObject>>;

  ObjectList() = default;
  ObjectList(const ObjectList&) = delete;
  ObjectList& operator=(const ObjectList&) = delete;
  ~ObjectList();

  // Appends a live object unless the list already holds it.
  void addUnique(List& list, Ref<SceneObject> object);
  // Removes the first entry naming the object, if any.
  void removeFirst(List& list, Ref<SceneObject> object);
  // The same, for a removal asked for in the scene's destroy phase: the entry is emptied at
  // once and taken out with the others emptied so when the phase is over.
  void removeFirstAfterDestruction(Scene& scene, List& list, Ref<SceneObject> object);
  // Takes out the entries emptied for removal (every call above does so first).
  void flush(List& list);
  // Drops the entries of destroyed objects, keeping the order of the others.
  void dropDestroyed(List& list);

 private:
  // Recounts the list when it was changed from outside (its size or storage moved); the
  // entries emptied for removal are then forgotten: what was written in their place stands.
  void sync(const List& list);
  void snapshot(const List& list);
  static uint64_t keyOf(Handle h) { return (static_cast<uint64_t>(h.index) << 32) | h.generation; }

  // Entries per object, by handle: an object destroyed and its slot reused is another key.
  HandleCounts counts_;
  const Ref<SceneObject>* seenData_ = nullptr;
  size_t seenSize_ = 0;
  // While removals wait: the positions emptied, and where each object's first entry is.
  std::vector<uint32_t> emptied_;
  std::unordered_map<uint64_t, uint32_t> firstAt_;
  Scene* waitingIn_ = nullptr;  // the scene whose destroy phase will flush them
};

}  // namespace adv
