/*
 * Checks an address and hands it to a replaceable launcher. open calls isWebAddress first, so a
 * launcher set through setLauncher receives only accepted addresses. Both reach the launcher
 * through one function-local static.
 */
#include "engine/platform/url_opener.h"

#include <cctype>

#include "engine/platform/log.h"
#include "engine/platform/process.h"

namespace rexo::url {
namespace {

constexpr size_t kMaxLength = 2048;

bool xdgOpen(const std::string& address) {
    // True means that xdg-open was started; its own exit status is not looked at.
    return process::spawnDetached({"xdg-open", address});
}

Launcher& launcher() {
    static Launcher l = xdgOpen;
    return l;
}

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// The address as it may appear in a log line: control characters shown as '?', long ones cut.
std::string printable(std::string_view a) {
    std::string out(a.substr(0, 200));
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return out;
}

}  // namespace

bool isWebAddress(std::string_view a) {
    if (a.empty() || a.size() > kMaxLength) return false;
    for (char c : a)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    size_t rest = startsWithNoCase(a, "https://") ? 8 : startsWithNoCase(a, "http://") ? 7 : 0;
    if (rest == 0 || rest == a.size()) return false;
    char first = a[rest];
    return first != '/' && first != '?' && first != '#' && first != '@' && first != ':';
}

bool open(std::string_view address) {
    std::string a(address);
    if (!isWebAddress(a)) {
        // A refused address may hold line breaks or be very long, hence printable; an accepted one
        // has already passed the control character and length checks.
        log::warn("url", "refused to open \"" + printable(a) + "\": only http and https addresses open");
        return false;
    }
    log::info("url", "opening " + a);
    if (launcher()(a)) return true;
    log::warn("url", "the desktop could not open " + a);
    return false;
}

void setLauncher(Launcher l) {
    launcher() = l ? std::move(l) : Launcher(xdgOpen);
}

}  // namespace rexo::url
