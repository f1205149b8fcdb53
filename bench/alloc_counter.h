#pragma once
// Counts heap allocations of the whole benchmark binary: alloc_counter.cpp replaces the
// global operator new and delete with versions that count. A benchmark reads the count
// around the work it measures:
//
//   uint64_t before = allocationCount();
//   scene.runFrame(...);
//   allocations += allocationCount() - before;
#include <cstdint>

namespace adv {

// Allocations made through any form of operator new since the process started, and the
// blocks the pool of scene objects and components handed out.
uint64_t allocationCount();
// The bytes those allocations through operator new asked for, in all.
uint64_t allocatedBytes();

}  // namespace adv
