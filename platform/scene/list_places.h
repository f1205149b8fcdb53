#pragma once
// Where each object of a list stands in it, found by the object's address without reading
// the object: for a pass over a long list of siblings in another order than theirs, where
// reading each object for its place would fetch it from memory at random.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace adv {

class SceneObject;

class ListPlaces {
 public:
  static constexpr uint32_t kAbsent = UINT32_MAX;
  // Indexes `list`, whose objects are each in it once; the table is kept for the next call.
  void index(const std::vector<SceneObject*>& list);
  // The place of `object` in the list last indexed, or kAbsent.
  uint32_t find(const SceneObject* object) const;

 private:
  struct Slot {
    const SceneObject* object;
    uint32_t place;
  };
  size_t slotOf(const SceneObject* object) const;
  std::vector<Slot> slots_;  // a power of two of them, at least twice the list
};

}  // namespace adv
