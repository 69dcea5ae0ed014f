#pragma once
// The process's memory as the allocator sees it, for reports and soak runs.
#include <cstddef>

namespace rexo {

// Bytes handed out by malloc and not yet freed (0 where the allocator cannot tell).
size_t liveHeapBytes();

}  // namespace rexo
