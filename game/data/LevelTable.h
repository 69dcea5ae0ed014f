#pragma once
// The 15 city levels, read once from data/levels.json: the mission of each level (time, required kills, the
// kinds of its mission rows and their texts), the level's picture name, the parameters of the city generator
// and how many opponents of each kind the city holds.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct MissionRequirement {
    int time = 180;
    int soldiers = 0, tanks = 0, robots = 0, drones = 0, rivals = 0;
    // Kind of each in-level mission row, in row order: "soldier", "tank", "robot", "drone", "rival",
    // "statue".
    std::vector<std::string> rows;
    int total() const { return soldiers + tanks + robots + drones + rivals; }
};

struct LayoutParameters {
    unsigned seed = 1;
    int blocksX = 3, blocksZ = 3;
    float blockSize = 48;    // one block with its sidewalk ring, world units
    float streetWidth = 14;  // roadway between two sidewalks
    float houseDensity = 0.6f;
    int parks = 1;
    float furniture = 1.0f;  // multiplier on the street furniture along the roads
    int parkedVehicles = 8;
    int traffic = 2;  // vehicles driving on waypoint loops
    int people = 16;
    int animals = 7;
    int pickups = 2;  // health pick-ups
};

struct OpponentCounts {
    int soldiers = 0, tanks = 0, robots = 0, drones = 0, rivals = 0;
    int rocketLaunchers = 0, jeeps = 0, gunTowers = 0, turrets = 0;
};

struct LevelDefinition {
    int number = 1;
    std::string picture;
    MissionRequirement mission;
    std::array<std::string, 4> missionTexts;  // "" for empty slots
    LayoutParameters layout;
    OpponentCounts opponents;
};

class LevelTable {
  public:
    static constexpr int kLevelCount = 15;

    // The shipped table; a missing or damaged file is logged and gives default levels.
    static const LevelTable& Get();
    // Reads a table from JSON text; nullopt (with the reason in error) when it is not a valid table.
    static std::optional<LevelTable> Parse(std::string_view json, std::string* error = nullptr);
    static std::optional<LevelTable> Load(const std::filesystem::path& file);

    // Level by number 1..15 (clamped into that range).
    const LevelDefinition& level(int number) const;
    const std::vector<LevelDefinition>& levels() const { return levels_; }

  private:
    static LevelTable Defaults();
    std::vector<LevelDefinition> levels_;
};

}  // namespace game
