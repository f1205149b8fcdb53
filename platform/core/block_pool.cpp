/*
 * Serves small blocks from per-size free lists and from large chunks, and passes size 0 and sizes
 * above kLargest to the ordinary heap. Both allocate and release pick the route from the size
 * alone, so a block must come back with the size it was requested with. One mutex guards the lists
 * and chunks; the counter is atomic and is read without it.
 */
#include "platform/core/block_pool.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ADV_POOL_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ADV_POOL_UNDER_ASAN 1
#endif

namespace adv::block_pool {
namespace {

constexpr std::size_t kGrain = alignof(std::max_align_t);  // 16 on the targets we build for
constexpr std::size_t kLargest = 2048;                     // larger blocks: the ordinary heap
constexpr std::size_t kChunk = 256 * 1024;
constexpr std::size_t kClasses = kLargest / kGrain;

// With a 16-byte grain, sizes 1 to 16 give class 0, 17 gives 1 and 2048 gives 127. Size 0 would
// wrap around, so callers keep it out.
std::size_t classOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

std::atomic<uint64_t> handedOut{0};

struct FreeBlock {
  FreeBlock* next;
};

struct SizeClass {
  FreeBlock* free = nullptr;
  char* next = nullptr;  // the rest of the current chunk
  char* end = nullptr;
};

class Pool {
 public:
  void* allocate(std::size_t size) {
    const std::size_t c = classOf(size);
    const std::size_t bytes = (c + 1) * kGrain;
    std::lock_guard lock(mutex_);
    handedOut.fetch_add(1, std::memory_order_relaxed);
    SizeClass& sc = classes_[c];
    if (FreeBlock* block = sc.free) {
      sc.free = block->next;
      return block;
    }
    // Also true at first, when both pointers are null. A tail too short for a block stays unused:
    // 48-byte blocks fill 5461 places and leave 16 bytes.
    if (static_cast<std::size_t>(sc.end - sc.next) < bytes) {
      chunks_.reserve(chunks_.size() + 1);  // a failure here leaves nothing half done
      char* chunk = static_cast<char*>(::operator new(kChunk));
      chunks_.push_back(chunk);
      sc.next = chunk;
      sc.end = chunk + kChunk;
    }
    void* block = sc.next;
    sc.next += bytes;
    return block;
  }

  void release(void* block, std::size_t size) noexcept {
    std::lock_guard lock(mutex_);
    SizeClass& sc = classes_[classOf(size)];
    // The link lives in the freed block itself, over its old contents; the last block freed is
    // reused first.
    sc.free = new (block) FreeBlock{sc.free};
  }

 private:
  std::mutex mutex_;
  std::array<SizeClass, kClasses> classes_{};
  std::vector<char*> chunks_;  // kept for the life of the process
};

// Never destroyed: objects may still be given back while other statics are torn down.
Pool& pool() {
  static Pool* p = new Pool;
  return *p;
}

}  // namespace

uint64_t blocksHandedOut() { return handedOut.load(std::memory_order_relaxed); }

void* allocate(std::size_t size) {
#ifdef ADV_POOL_UNDER_ASAN
  // Here the pool is never reached, so blocksHandedOut stays 0.
  return ::operator new(size);
#else
  if (size == 0 || size > kLargest) return ::operator new(size);
  return pool().allocate(size);
#endif
}

void release(void* block, std::size_t size) noexcept {
  if (!block) return;
#ifdef ADV_POOL_UNDER_ASAN
  ::operator delete(block);
  (void)size;
#else
  if (size == 0 || size > kLargest) {
    ::operator delete(block);
    return;
  }
  pool().release(block, size);
#endif
}

}  // namespace adv::block_pool
