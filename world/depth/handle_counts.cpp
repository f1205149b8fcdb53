/*
 * Implements a hash table with open addressing: a key sits at its home slot or in the next free
 * one after it, wrapping at the end. Lookups stop at the first free slot, so insertion keeps half
 * the table free and erasing closes the gaps it makes.
 */
#include "world/depth/handle_counts.h"

#include <bit>

namespace adv {

// The mask replaces a modulo and works only for a power-of-two slot count.
size_t HandleCounts::home(uint64_t key) const {
  return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (slots_.size() - 1);
}

uint32_t* HandleCounts::find(uint64_t key) {
  // Also covers a table with no slots yet, where home() would give an index into nothing.
  if (size_ == 0) return nullptr;
  for (size_t at = home(key);; at = next(at)) {
    if (slots_[at].key == key) return &slots_[at].count;
    if (slots_[at].key == 0) return nullptr;
  }
}

uint32_t& HandleCounts::operator[](uint64_t key) {
  if (uint32_t* found = find(key)) return *found;
  // With 16 slots, the ninth key makes 18 > 16 and doubles the table. The home slot is computed
  // afterwards because it depends on the table's size. Growing also invalidates references
  // returned earlier.
  if ((size_ + 1) * 2 > slots_.size()) grow();
  size_t at = home(key);
  while (slots_[at].key != 0) at = next(at);
  slots_[at] = {key, 0};
  ++size_;
  return slots_[at].count;
}

void HandleCounts::erase(uint64_t key) {
  if (size_ == 0) return;
  size_t at = home(key);
  while (slots_[at].key != key) {
    if (slots_[at].key == 0) return;
    at = next(at);
  }
  // Moves back the entries after the gap that would otherwise no longer be found from
  // their home slots.
  for (size_t gap = at, probe = next(at);; probe = next(probe)) {
    if (slots_[probe].key == 0) {
      slots_[gap].key = 0;
      break;
    }
    // With the gap at 5 and an entry at 7, home 6 stays, since a search from 6 never meets the
    // gap; home 5 moves into the gap, and 7 becomes the new gap. Across the end, with gap 15 and
    // entry 1, home 0 stays and home 15 moves.
    const size_t want = home(slots_[probe].key);
    // Whether `want` lies cyclically in (gap, probe]: then the entry stays.
    const bool stays = gap <= probe ? (gap < want && want <= probe) : (gap < want || want <= probe);
    if (!stays) {
      slots_[gap] = slots_[probe];
      gap = probe;
    }
  }
  --size_;
}

void HandleCounts::clear(size_t entries) {
  // Ten entries ask for 22 and get 32 slots. A table that is already larger is kept.
  const size_t wanted = std::bit_ceil(entries * 2 + 2);
  if (slots_.size() < wanted) {
    slots_.assign(wanted, Slot{0, 0});
  } else if (size_ > 0) {
    // Freeing the key is enough, because insertion sets the count to 0 again.
    for (Slot& s : slots_) s.key = 0;
  }
  size_ = 0;
}

void HandleCounts::grow() {
  std::vector<Slot> old;
  old.swap(slots_);
  slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{0, 0});
  // Reinsertion through operator[] counts the entries afresh. It cannot grow again midway, as the
  // old entries fill at most a quarter of the doubled table.
  size_ = 0;
  for (const Slot& s : old)
    if (s.key != 0) (*this)[s.key] = s.count;
}

}  // namespace adv
