#pragma once
// The process's memory as the allocator sees it, for reports and soak runs, and handing freed memory back.
#include <cstddef>

namespace rexo {

// Bytes handed out by malloc and not yet freed (0 where the allocator cannot tell).
size_t liveHeapBytes();

// Returns the free pages of every thread's heap to the system. Helper threads' heaps keep what they freed
// (their scratch, and what other threads later free of theirs) for those threads alone; call this once a
// burst of helper work is over and its results are taken. Takes a few milliseconds.
void returnFreedHeap();

// Blocks of 128 KB and more are mapped and unmapped alone. glibc otherwise raises that threshold to the size
// of each mapped block freed, after which blocks up to that size come from the heaps and often stay there
// once freed (the loading's buffers then add to the peak). Call once at the start of main, before threads
// start.
void mapLargeBlocksAlone();

}  // namespace rexo
