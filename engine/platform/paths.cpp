/*
 * Works out the data folders anew on each call from overrides, environment variables and
 * fallbacks, without creating them. An empty variable counts as unset. The upward search in
 * assetDir only runs once setExecutablePath has been called.
 */
#include "engine/platform/paths.h"

#include <cstdlib>

#include "engine/platform/settings.h"

namespace rexo::paths {
namespace fs = std::filesystem;
namespace {
fs::path gUserDir;
fs::path gExeDir;
}  // namespace

fs::path userDataDir() {
    if (!gUserDir.empty()) return gUserDir;
    const std::string folder = Settings::global().getString("app.data_folder", "rexo-app");
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return fs::path(x) / folder;
    if (const char* h = std::getenv("HOME"); h && *h) return fs::path(h) / ".local" / "share" / folder;
    return fs::current_path() / ("." + folder);
}

void setUserDataDir(fs::path dir) {
    gUserDir = std::move(dir);
}

void setExecutablePath(const fs::path& exe) {
    std::error_code ec;
    fs::path abs = fs::weakly_canonical(exe, ec);
    gExeDir = (ec ? exe : abs).parent_path();
}

fs::path assetDir() {
    if (const char* d = std::getenv("REXO_DATA_DIR"); d && *d) return d;
    std::error_code ec;
    // For /opt/app/bin/rexo this tries /opt/app/bin, /opt/app and /opt, but not the root itself.
    for (fs::path dir = gExeDir; !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
        if (fs::exists(dir / "data" / "settings.json", ec)) return dir / "data";
    return fs::path(REXO_SOURCE_DIR) / "data";
}

std::string expand(std::string_view value) {
    constexpr std::string_view kAssets = "{assets}";
    std::string out(value);
    for (size_t at = out.find(kAssets); at != std::string::npos; at = out.find(kAssets, at)) {
        const std::string dir = assetDir().string();
        out.replace(at, kAssets.size(), dir);
        // Continues after the inserted path, so a folder whose own name contains the placeholder
        // cannot make the loop endless.
        at += dir.size();
    }
    return out;
}

}  // namespace rexo::paths
