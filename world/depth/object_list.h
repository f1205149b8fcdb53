#pragma once
// The list edits shared by the depth sorters' add and remove operations.
#include <algorithm>
#include <vector>

#include "platform/scene/scene_object.h"

namespace adv {

// Appends a live object unless the list already holds it.
inline void addUnique(std::vector<Ref<SceneObject>>& list, Ref<SceneObject> object) {
  if (!object) return;
  if (std::find(list.begin(), list.end(), object) == list.end()) list.push_back(object);
}

// Removes the first entry naming the object, if any.
inline void removeFirst(std::vector<Ref<SceneObject>>& list, Ref<SceneObject> object) {
  if (!object) return;
  auto it = std::find(list.begin(), list.end(), object);
  if (it != list.end()) list.erase(it);
}

}  // namespace adv
