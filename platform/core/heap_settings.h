#pragma once
// How the ordinary heap treats the many small blocks a scene frees at once (a loaded file's
// parsed text, an unloaded scene). Left as they are, the C library keeps freed small blocks
// in lists that it merges all at once on the next large request, a walk through every block
// in the order they were freed; and it gives freed memory back to the system, so that the
// next scene of that size takes every page back through a fault. Both cost nothing for a
// small scene held in the processor's caches, and most of a large one's load and unload.
// With these settings a freed small block is merged with its free neighbours at once, and
// the heap keeps the memory it has grown to.
namespace adv {

// Applies the settings once (the first scene made does so); later calls do nothing.
void settleHeap();

}  // namespace adv
