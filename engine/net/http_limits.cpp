/*
 * Builds request limits from the settings on each call, so an edited setting affects later
 * requests and not those already made.
 */
#include "engine/net/http_limits.h"

#include <algorithm>

#include "engine/platform/paths.h"
#include "engine/platform/settings.h"

namespace rexo::net {
namespace {
constexpr int kMiB = 1 << 20;

HttpLimits fromSettings(const char* timeoutKey, int timeoutMs, const char* bytesKey, int maxBytes,
                        bool files) {
    const Settings& s = Settings::global();
    HttpLimits l;
    // At least 1, because curl takes 0 as no limit of its own or as its default. For the byte
    // limit it also stops a negative setting from turning into a huge size_t.
    l.connectTimeoutMs = std::max(1, s.getInt("net.connect_timeout_ms", l.connectTimeoutMs));
    l.totalTimeoutMs = std::max(1, s.getInt(timeoutKey, timeoutMs));
    l.maxBytes = static_cast<size_t>(std::max(1, s.getInt(bytesKey, maxBytes)));
    // A setting of 25 becomes 10, and -1, which curl would take as unlimited, becomes 0.
    l.maxRedirects = std::clamp(s.getInt("net.max_redirects", l.maxRedirects), 0, 10);
    if (files) l.fileRoot = paths::expand(s.getString("net.file_root"));
    return l;
}
}  // namespace

HttpLimits HttpLimits::text() {
    return fromSettings("net.text_timeout_ms", 5000, "net.text_max_bytes", kMiB, true);
}

HttpLimits HttpLimits::picture() {
    return fromSettings("net.picture_timeout_ms", 15000, "net.picture_max_bytes", 8 * kMiB, false);
}

}  // namespace rexo::net
