/*
 * Formats log lines to stderr behind two separate switches: one gates only info, the other
 * silences everything.
 */
#include "engine/platform/log.h"

#include <cstdio>

namespace rexo::log {
namespace {
bool gEnabled = true;
bool gPinned = false;
bool gQuiet = false;

void write(const char* level, std::string_view area, std::string_view message) {
    if (gQuiet) return;
    // The explicit lengths are needed because a string_view need not end in a null character.
    std::fprintf(stderr, "[%s] %.*s: %.*s\n", level, static_cast<int>(area.size()), area.data(),
                 static_cast<int>(message.size()), message.data());
}
}  // namespace

void setEnabled(bool on) {
    if (!gPinned) gEnabled = on;
}
void pin(bool on) {
    gEnabled = on;
    gPinned = true;
}
bool enabled() {
    return gEnabled;
}
void setQuiet(bool on) {
    gQuiet = on;
}

void info(std::string_view area, std::string_view message) {
    if (gEnabled) write("info", area, message);
}
void warn(std::string_view area, std::string_view message) {
    write("warn", area, message);
}
void error(std::string_view area, std::string_view message) {
    write("error", area, message);
}

std::string masked(std::string_view s) {
    if (s.size() <= 6) return std::string(s.size(), '*');
    // The length stays visible: "abcdefgh" becomes "ab****gh". Strings of up to 6 characters are
    // starred whole, since showing four would leave two hidden at most.
    return std::string(s.substr(0, 2)) + std::string(s.size() - 4, '*') + std::string(s.substr(s.size() - 2));
}

}  // namespace rexo::log
