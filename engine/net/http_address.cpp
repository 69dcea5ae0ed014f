/*
 * Decides whether an address may be opened, before a transfer starts. The scheme alone settles
 * http and https, while a file address must also pass a path test against the configured root. A
 * refusal comes back as an empty protocol list with the reason in words.
 */
#include "engine/net/http_address.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace rexo::net {
namespace fs = std::filesystem;
namespace {

std::string lowerScheme(std::string_view url) {
    size_t colon = url.find("://");
    std::string scheme(url.substr(0, colon == std::string_view::npos ? 0 : colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

// Compares whole path elements after resolving links and "..", so with root /data/files the path
// /data/files/a passes and /data/files2/a fails. A path that can't be resolved counts as outside.
bool inside(const fs::path& root, const fs::path& path) {
    std::error_code ec1, ec2;
    fs::path r = fs::weakly_canonical(root, ec1), p = fs::weakly_canonical(path, ec2);
    if (ec1 || ec2) return false;
    auto [ri, pi] = std::mismatch(r.begin(), r.end(), p.begin(), p.end());
    // weakly_canonical keeps a trailing separator as an empty last element.
    return ri == r.end() || (std::next(ri) == r.end() && ri->empty());
}

AddressCheck checkFile(std::string_view url, const HttpLimits& limits) {
    std::string_view rest = url.substr(7);  // after "file://"
    // Drops just the 9 letters of "localhost"; the slash after them stays and begins the absolute
    // path.
    if (rest.starts_with("localhost/")) rest.remove_prefix(9);
    if (!rest.starts_with('/')) return {"", "a file address must name an absolute path on this machine"};
    // curl decodes escapes, so "%2e%2e" would be tested as a plain name but opened as "..".
    if (rest.find_first_of("%?#") != std::string_view::npos)
        return {"", "a file address may not hold '%', '?' or '#'"};
    if (limits.fileRoot.empty()) return {"", "file addresses are not allowed"};
    if (!inside(limits.fileRoot, fs::path(rest)))
        return {"", "file address outside " + limits.fileRoot.string()};
    return {"file", ""};
}

}  // namespace

AddressCheck checkAddress(std::string_view url, const HttpLimits& limits) {
    const std::string scheme = lowerScheme(url);
    if (scheme == "http" || scheme == "https") return {"http,https", ""};
    if (scheme == "file") return checkFile(url, limits);
    return {"", "only http, https and file addresses can be fetched"};
}

}  // namespace rexo::net
