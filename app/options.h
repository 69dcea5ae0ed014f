#pragma once
// Command-line options of the rexopolis executable.
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct Options {
    bool headless = false;
    bool fullScreen = false;
    bool demo = false;
    std::optional<float> seconds;
    std::optional<int> frames;
    std::string dataDir;
    std::string screenshot;
    float screenshotAt = 1.0f;
    std::optional<int> level;
    std::optional<int> dino;
    bool autoplay = false;
    std::optional<std::pair<int, int>> levels;
    std::vector<std::pair<std::string, std::string>> settings;
    bool help = false;
    std::string error;
};

Options ParseOptions(int argc, char** argv);
const char* UsageText();
