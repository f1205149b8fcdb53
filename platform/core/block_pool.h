#pragma once
// Memory for the many small, long-lived objects of a scene (its objects and components):
// blocks of each size are carved one after another from large chunks, so that objects made
// one after another of the same kind lie side by side, and a frame that visits all of them
// walks memory in order. Freed blocks are reused by the next block of their size; chunks
// stay with the pool for the life of the process. Safe to use from any thread.
//
// Under AddressSanitizer the blocks come from the ordinary heap, so that its checks of
// freed and overrun memory keep covering these objects.
#include <cstddef>
#include <cstdint>
#include <new>

namespace adv::block_pool {

// A block of at least `size` bytes, aligned for any type of the default alignment.
void* allocate(std::size_t size);
// Gives back a block that allocate(size) returned, with the same size.
void release(void* block, std::size_t size) noexcept;
// The blocks the pool has handed out from its own chunks since the process started (the
// sizes it passes on to the ordinary heap are not among them): for counting allocations.
uint64_t blocksHandedOut();

}  // namespace adv::block_pool

// The class-scope allocation functions of a type whose instances come from the pool. Types
// aligned beyond the default come from the ordinary heap.
#define ADV_POOLED_ALLOCATION                                                   \
  static void* operator new(std::size_t size) {                                 \
    return ::adv::block_pool::allocate(size);                                   \
  }                                                                             \
  static void operator delete(void* block, std::size_t size) noexcept {         \
    ::adv::block_pool::release(block, size);                                    \
  }                                                                             \
  static void* operator new(std::size_t size, std::align_val_t align) {         \
    return ::operator new(size, align);                                         \
  }                                                                             \
  static void operator delete(void* block, std::size_t, std::align_val_t align) \
      noexcept {                                                                \
    ::operator delete(block, align);                                            \
  }
