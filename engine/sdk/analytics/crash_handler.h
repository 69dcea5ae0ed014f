#pragma once
// The crash reporter: on a fatal signal (or an uncaught exception) it writes the signal, the build and a
// backtrace to one file, then hands the signal on to whoever handled it before, so the process still dies
// as it would have. The handler only makes async-signal-safe calls; everything it needs is prepared when
// it is installed.
#include <filesystem>
#include <string>

namespace rexo::analytics {

// Installs the handler; a crash is written to `report`. Installing again replaces the file and build.
void installCrashHandler(const std::filesystem::path& report, const std::string& build);
void uninstallCrashHandler();
bool crashHandlerInstalled();

}  // namespace rexo::analytics
