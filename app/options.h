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
    std::string inputScript;
    float screenshotAt = 1.0f;
    std::optional<int> level;
    std::optional<int> dino;
    bool autoplay = false;
    std::optional<std::pair<int, int>> levels;
    std::vector<std::pair<std::string, std::string>> settings;
    bool listNotifications = false;
    std::string scene;  // a sample screen to open after the boot
    bool help = false;
    std::string error;
};

Options ParseOptions(int argc, char** argv);
// The fixed frame time of headless runs from its setting's text: seconds in [0.001, 0.25], or nothing.
std::optional<float> ParseFrameTime(const std::string& text);
inline constexpr const char* kFrameTimeKey = "headless.frame_time";
inline constexpr const char* kFrameTimeNeeds = "needs a frame time of 0.001 to 0.25 seconds";
const char* UsageText();
