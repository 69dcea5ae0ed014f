/*
 * Reads a whole file into a string, in text mode, and logs a file that cannot be opened.
 */
#include "game/data/DataFile.h"

#include <fstream>
#include <sstream>

#include "engine/platform/log.h"

namespace game {

std::optional<std::string> ReadDataFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        rexo::log::error("data", "cannot read " + file.string());
        return std::nullopt;
    }
    std::stringstream text;
    // An empty file sets the fail bit of text, but str() still returns an empty string, not
    // nullopt.
    text << in.rdbuf();
    return text.str();
}

}  // namespace game
