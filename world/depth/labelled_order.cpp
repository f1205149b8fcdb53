#include "world/depth/labelled_order.h"

#include <algorithm>

namespace adv {

void LabelledOrder::reset(uint32_t count) {
  before_.resize(count);
  after_.resize(count);
  labels_.resize(count);
  const uint64_t step = UINT64_MAX / (uint64_t{count} + 1);
  for (uint32_t i = 0; i < count; ++i) {
    before_[i] = i == 0 ? kNone : i - 1;
    after_[i] = i + 1 == count ? kNone : i + 1;
    labels_[i] = (uint64_t{i} + 1) * step;
  }
  head_ = count ? 0 : kNone;
}

void LabelledOrder::moveAfter(uint32_t item, uint32_t place) {
  if (before_[item] != kNone)
    after_[before_[item]] = after_[item];
  else
    head_ = after_[item];
  if (after_[item] != kNone) before_[after_[item]] = before_[item];
  before_[item] = place;
  after_[item] = after_[place];
  if (after_[place] != kNone) before_[after_[place]] = item;
  after_[place] = item;
  const uint64_t low = labels_[place];
  const uint64_t high = after_[item] != kNone ? labels_[after_[item]] : UINT64_MAX;
  // Halfway, but no further than a fixed step past `place`: a run of moves each after the
  // one before (the common case) then takes a gap a step at a time instead of halving it.
  constexpr uint64_t kStep = uint64_t{1} << 32;
  if (high - low >= 2)
    labels_[item] = low + std::min((high - low) / 2, kStep);
  else
    respace(item, place);
}

void LabelledOrder::respace(uint32_t item, uint32_t place) {
  // The stretch is every slot whose label lies in the aligned range of 2^bits labels that
  // holds place's, plus the item. A range is crowded when it holds more than 1.5^bits slots;
  // ranges grow until one is not (the whole range of labels always is taken).
  const uint64_t at = labels_[place];
  uint32_t low = place;          // the first slot of the stretch
  uint32_t end = after_[item];   // the first slot past it
  uint64_t count = 2;            // place and item
  double room = 1;
  for (unsigned bits = 1;; ++bits) {
    room *= 1.5;
    const uint64_t mask = bits >= 64 ? UINT64_MAX : (uint64_t{1} << bits) - 1;
    const uint64_t base = at & ~mask;
    while (before_[low] != kNone && labels_[before_[low]] >= base) low = before_[low], ++count;
    while (end != kNone && labels_[end] - base <= mask) end = after_[end], ++count;
    if (bits < 64 && static_cast<double>(count) > room) continue;
    // Evenly over the range: count < 2^bits, so the step is at least 1 and the last label
    // stays inside it.
    const uint64_t step = (bits >= 64 ? mask : mask + 1) / (count + 1);
    uint64_t label = base;
    for (uint32_t s = low; s != end; s = after_[s]) labels_[s] = label += step;
    return;
  }
}

}  // namespace adv
