#pragma once
// Removals from registration lists asked for while the scene destroys objects, carried out
// together once its destroy phase is over: one pass over each list, where taking the
// entries out one by one would move the rest of the list each time.
#include <utility>
#include <vector>

#include "platform/scene/scene.h"
#include "world/depth/object_list.h"

namespace adv {

class DeferredRemovals : public SceneService {
 public:
  explicit DeferredRemovals(Scene&) {}
  // `owner` flushes `list` after this destroy phase (listed once however often added).
  void add(ObjectList& owner, ObjectList::List& list);
  // An owner that goes first is not flushed.
  void forget(const ObjectList& owner);
  void afterDestruction() override;

 private:
  std::vector<std::pair<ObjectList*, ObjectList::List*>> pending_;
};

}  // namespace adv
