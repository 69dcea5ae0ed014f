#pragma once
// The desktop clipboard. Text is handed to SDL when a video device is open; a copy is kept in the process
// so headless runs and tests read back what was copied.
#include <string>
#include <string_view>

namespace rexo::clipboard {

// Returns whether the desktop clipboard took the text (the process copy is always kept).
bool setText(std::string_view text);
// The desktop clipboard's text when a video device is open, else the last text copied in this process.
std::string text();

}  // namespace rexo::clipboard
