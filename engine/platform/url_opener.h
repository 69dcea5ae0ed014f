#pragma once
// The platform's URL opener. On the desktop it hands web addresses to xdg-open, started directly (no
// shell). Only http and https addresses are opened; anything else is refused with a log line.
#include <functional>
#include <string>
#include <string_view>

namespace rexo::url {

// Hands an accepted address to the desktop; returns whether that worked.
using Launcher = std::function<bool(const std::string& address)>;

// An http or https address with a host, at most 2048 bytes, without spaces or control characters.
bool isWebAddress(std::string_view address);
// Opens a web address; false (and a log line) when it is refused or the launcher fails.
bool open(std::string_view address);
// Replaces the launcher (tests, headless runs); an empty one restores xdg-open.
void setLauncher(Launcher launcher);

}  // namespace rexo::url
