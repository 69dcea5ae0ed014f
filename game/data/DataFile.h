#pragma once
// Reads a shipped data file (data/*.json) whole; nullopt with a log line when it cannot be read.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/log.h"

namespace game {

std::optional<std::string> ReadDataFile(const std::filesystem::path& file);

// Reads and parses a data file with T::Parse(text, &why); nullopt, logged on channel, when either fails.
template <class T>
std::optional<T> LoadDataFile(const std::filesystem::path& file, const char* channel) {
    auto text = ReadDataFile(file);
    if (!text) return std::nullopt;
    std::string why;
    auto parsed = T::Parse(*text, &why);
    if (!parsed) rexo::log::error(channel, file.string() + ": " + why);
    return parsed;
}

}  // namespace game
