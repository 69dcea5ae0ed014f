#pragma once
// The debug log. Diagnostics (info) can be switched off; warnings and errors always print.
#include <string>
#include <string_view>

namespace rexo::log {

void setEnabled(bool on);
// Sets the switch and keeps it: later setEnabled calls change nothing (the command line's choice wins over
// the game's own rules).
void pin(bool on);
bool enabled();
// Silences every line, warnings and errors too (fuzz runs, whose inputs are nearly all bad, would write
// gigabytes). Independent of the diagnostics switch above.
void setQuiet(bool on);
void info(std::string_view area, std::string_view message);
void warn(std::string_view area, std::string_view message);
void error(std::string_view area, std::string_view message);
// Keeps the first and last two characters of a secret or id, for log lines.
std::string masked(std::string_view secret);

}  // namespace rexo::log
