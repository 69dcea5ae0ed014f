// Linked into every fuzz target: the game's log stays silent while fuzzing (set REXO_FUZZ_LOG=1 to see it
// when looking into a crash).
#include <cstdlib>

#include "engine/platform/log.h"

namespace {
const bool gQuiet = [] {
    rexo::log::setQuiet(std::getenv("REXO_FUZZ_LOG") == nullptr);
    return true;
}();
}  // namespace
