#pragma once
// The slots 0..n-1 of a list whose order changes by moving one slot after another, with
// which of two slots comes first answered by one comparison: a linked list whose slots carry
// labels that grow along it. A move takes the label halfway between its new neighbours.
// Where no label is left there, the labels of a stretch around the place are spread out
// again: the smallest aligned range of labels around it that is not crowded, so that a long
// run of moves into one place costs little per move, not a pass over the whole list.
#include <cstdint>
#include <vector>

namespace adv {

class LabelledOrder {
 public:
  static constexpr uint32_t kNone = UINT32_MAX;

  // The slots 0..count-1, in that order.
  void reset(uint32_t count);
  uint32_t first() const { return head_; }
  // The slot after `slot`; kNone after the last.
  uint32_t next(uint32_t slot) const { return after_[slot]; }
  bool comesBefore(uint32_t a, uint32_t b) const { return labels_[a] < labels_[b]; }
  // Moves `item` to just after `place`, another slot.
  void moveAfter(uint32_t item, uint32_t place);

 private:
  // Spreads the labels around `item`, just linked after `place`, so that it has one.
  void respace(uint32_t item, uint32_t place);

  std::vector<uint32_t> before_, after_;
  std::vector<uint64_t> labels_;
  uint32_t head_ = kNone;
};

}  // namespace adv
