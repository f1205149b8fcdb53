#pragma once
// What a depth sorter last worked from: the scene's structure, hierarchy and placement stamps,
// a stamp of its own, the list it sorted and its distance. While all of these are unchanged,
// every height, sibling order and component it read is too, and the same work would leave
// the scene as it is.
#include <cstdint>
#include <vector>

#include "platform/scene/scene_object.h"

namespace adv {

class SortedInputs {
 public:
  // Notes the inputs as they are now; `own` is whatever else the result depends on.
  void remember(const std::vector<Ref<SceneObject>>& list, float distance, uint64_t own = 0);
  void forget() { held_ = false; }
  bool unchanged(const std::vector<Ref<SceneObject>>& list, float distance,
                 uint64_t own = 0) const;

 private:
  struct Stamps {
    uint64_t structure, hierarchy, placement, own;
    uint32_t distanceBits;
    bool operator==(const Stamps&) const = default;
  };
  static Stamps now(float distance, uint64_t own);

  bool held_ = false;
  Stamps stamps_{};
  std::vector<Handle> list_;
};

}  // namespace adv
