#pragma once
// What one request may cost: time to connect, time in total, bytes of the answer, redirects. Every request
// carries its limits; text() and picture() read them from the settings "net.*".
#include <cstddef>
#include <filesystem>

namespace rexo::net {

struct HttpLimits {
    int connectTimeoutMs = 3000;
    int totalTimeoutMs = 5000;
    size_t maxBytes = size_t{1} << 20;
    // Redirects are followed this many times at most, and only to http and https.
    int maxRedirects = 3;
    // file:// addresses are read only from beneath this folder; empty = never.
    std::filesystem::path fileRoot;

    // Configuration files, location answers: "net.connect_timeout_ms", "net.text_timeout_ms",
    // "net.text_max_bytes", "net.max_redirects", "net.file_root".
    static HttpLimits text();
    // Pictures: the same, with "net.picture_timeout_ms" and "net.picture_max_bytes", and never from files:
    // their addresses come from the remote configuration, which may name only http and https.
    static HttpLimits picture();
};

}  // namespace rexo::net
