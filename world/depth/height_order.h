#pragma once
// Orders scene objects by height (world y), highest first, for the depth sorters.
#include <cstdint>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/scene_object.h"

namespace adv {

// Sorts a list by world y, highest first; each sorter keeps one, so that the buffers of one
// frame serve the next. The sort is stable: entries of equal height keep the order they
// had, so the same scene always draws the same way. Destroyed entries go last, in their
// previous order, after those whose height is not a number.
class HeightOrder {
 public:
  // Sorts `objects` and fills heights() with their heights in the new order (each read
  // once; a destroyed entry's is not a number).
  void sort(std::vector<Ref<SceneObject>>& objects);

  // The same sort from heights the caller has read: clear(), then add() once per entry of
  // the list in its order, then arrange() the list. Returns whether any entry moved.
  void clear() { keyed_.clear(); }
  void add(float height, bool live);
  bool arrange(std::vector<Ref<SceneObject>>& objects);
  // Where the entry now at `position` stood before the last arrange().
  uint32_t previousPosition(size_t position) const { return keyed_[position].position; }

  const std::vector<float>& heights() const { return heights_; }

 private:
  enum Rank : uint8_t { kDestroyed, kNoHeight, kHeight };
  struct Keyed {
    float height;
    Rank rank;
    uint32_t position;  // in the list before sorting: equal keys keep their order
  };
  static bool precedes(const Keyed& a, const Keyed& b);
  // Sorts keyed_ by insertion; false, leaving it unsorted, when that takes too many moves.
  bool sortByInsertion();
  // Sorts keyed_ in a few passes over its heights, whatever order it is in.
  void sortByRadix();

  std::vector<Keyed> keyed_, scratch_;
  std::vector<float> heights_;
  std::vector<Ref<SceneObject>> before_;  // the list as it was, while it is rewritten
};

// Whether two neighbouring heights are far enough apart to be drawn as separate groups.
inline bool heightsSeparate(float upper, float lower, float distance) {
  float gap = upper - lower;
  return (gap < 0 ? -gap : gap) >= distance;
}

}  // namespace adv
