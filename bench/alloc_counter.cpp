// Replacement global allocation functions that count every allocation. Linked into the
// benchmark binary only.
#include "bench/alloc_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/core/block_pool.h"

namespace adv {
namespace {

// Atomic because threads may allocate at the same time; relaxed order is enough, as each counter
// is a plain sum that guards no other data. Both are set up at compile time, so allocations made
// by static constructors are counted as well.
std::atomic<uint64_t> allocations{0};
std::atomic<uint64_t> bytes{0};

// Counts before asking for memory, so a request that fails is counted too. Nothing called from
// here may use operator new, or it would come back here without end.
void* allocate(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  bytes.fetch_add(size, std::memory_order_relaxed);
  // malloc(0) may return null, which would be taken for a failure, while operator new must return
  // a pointer even for size 0.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t align) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  bytes.fetch_add(size, std::memory_order_relaxed);
  auto a = static_cast<std::size_t>(align);
  // Size 20 with alignment 16 gives (20 + 15) / 16 * 16 = 32, though bytes grew by 20. Size 0
  // gives 0, so one whole alignment is asked for instead.
  std::size_t rounded = (size + a - 1) / a * a;  // aligned_alloc wants a multiple of the alignment
  if (void* p = std::aligned_alloc(a, rounded ? rounded : a)) return p;
  throw std::bad_alloc();
}

}  // namespace

uint64_t allocationCount() {
  // The two counts are read one after the other, so the sum is exact only while no other thread
  // allocates.
  return allocations.load(std::memory_order_relaxed) + block_pool::blocksHandedOut();
}

uint64_t allocatedBytes() {
  return bytes.load(std::memory_order_relaxed);
}

}  // namespace adv

void* operator new(std::size_t size) {
  return adv::allocate(size);
}
void* operator new[](std::size_t size) {
  return adv::allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  // An exception leaving a noexcept function would end the program, so failure becomes the null
  // that callers of this form test for.
  try {
    return adv::allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return adv::allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new(std::size_t size, std::align_val_t align) {
  return adv::allocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
  return adv::allocateAligned(size, align);
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  try {
    return adv::allocateAligned(size, align);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  try {
    return adv::allocateAligned(size, align);
  } catch (...) {
    return nullptr;
  }
}

// Memory from both malloc and aligned_alloc goes back through free, so the forms below can ignore
// size and alignment. Deleting null does nothing.
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
// The language calls the nothrow forms when a constructor throws inside a nothrow new expression.
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(p);
}
