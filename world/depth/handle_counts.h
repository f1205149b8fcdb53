#pragma once
// A count per object handle, held in one table: no block of its own per entry, so that a
// registration list of tens of thousands of objects fills, reads and frees it in a few
// passes over one buffer rather than by visiting blocks spread over the heap.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace adv {

class HandleCounts {
 public:
  // Keys are never 0 (a live handle's generation is not).
  uint32_t* find(uint64_t key);
  // The count of `key`, added as 0 when missing.
  uint32_t& operator[](uint64_t key);
  void erase(uint64_t key);
  // Empties the table, keeping room for `entries` without growing.
  void clear(size_t entries = 0);

 private:
  struct Slot {
    uint64_t key;  // 0: free
    uint32_t count;
  };
  size_t home(uint64_t key) const;
  size_t next(size_t at) const { return (at + 1) & (slots_.size() - 1); }
  void grow();
  std::vector<Slot> slots_;  // a power of two of them, at most half full
  size_t size_ = 0;
};

}  // namespace adv
