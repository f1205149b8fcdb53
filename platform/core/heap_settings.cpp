#include "platform/core/heap_settings.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace adv {

void settleHeap() {
#if defined(__GLIBC__) && defined(M_MXFAST)
  static const bool settled = [] {
    // No lists of small blocks merged later: each freed block joins its free neighbours.
    mallopt(M_MXFAST, 0);
    // Freed memory stays with the process up to this much at the top of the heap, and
    // blocks below the second size come from the heap, not from pages of their own that
    // each free gives back.
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    return true;
  }();
  (void)settled;
#endif
}

}  // namespace adv
