#pragma once
// The driver's own diagnostics (KHR_debug). A window opened with WindowOptions::debugContext asks for a
// debug context and routes the driver's messages to the log: errors and undefined behaviour as errors,
// performance and portability notes as info. Messages are handled synchronously, so a log line follows the
// call that caused it.
#include <cstdint>

namespace rexo::gl {

// Installs the message handler in the current context; false when the driver offers no debug output.
bool enableDebugOutput();
// Errors and undefined-behaviour reports seen since the process started (tests assert it stays put).
uint64_t debugErrorCount();

}  // namespace rexo::gl
