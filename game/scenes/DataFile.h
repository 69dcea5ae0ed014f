#pragma once
// Reads a shipped data file (data/*.json) whole; nullopt with a log line when it cannot be read.
#include <filesystem>
#include <optional>
#include <string>

namespace game {

std::optional<std::string> ReadDataFile(const std::filesystem::path& file);

}  // namespace game
