/*
 * Wraps glibc's malloc statistics and tuning calls; with other C libraries the functions do
 * nothing or report 0.
 */
#include "engine/platform/memory.h"

#include <malloc.h>

namespace rexo {

size_t liveHeapBytes() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    struct mallinfo2 info = mallinfo2();
    // Blocks mapped on their own are not part of uordblks, so they are added.
    return info.uordblks + info.hblkhd;
#else
    return 0;
#endif
}

void returnFreedHeap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void mapLargeBlocksAlone() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace rexo
