#pragma once
// Where things live: the user's data folder (the store) and the shipped data folder (data/).
#include <filesystem>
#include <string>
#include <string_view>

namespace rexo::paths {

// $XDG_DATA_HOME/<folder>, else ~/.local/share/<folder>, unless set with setUserDataDir; the folder is the
// setting "app.data_folder".
std::filesystem::path userDataDir();
void setUserDataDir(std::filesystem::path dir);
// The shipped data folder: $REXO_DATA_DIR, data/ beside the executable's parent, else the source tree's.
std::filesystem::path assetDir();
void setExecutablePath(const std::filesystem::path& exe);
// Replaces "{assets}" in a setting's value by the shipped data folder, so that settings can name files of it.
std::string expand(std::string_view value);

}  // namespace rexo::paths
