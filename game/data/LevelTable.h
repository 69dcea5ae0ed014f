#pragma once
// The 15 city levels, one table read once from data/levels.json and validated: the mission of each level
// (seconds allowed, required kills, the kind tracked by each in-level mission row and the rows' texts), the
// level's picture name, the parameters of the city generator and how many opponents of each kind the city
// holds. A file that cannot be read or fails the checks is logged (naming the level and the field) and the
// game plays the table built in from the same file at build time.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/Counts.h"

namespace game {

// The opponent kinds a city mission row can track.
enum class MissionKind { Soldier, Tanker, Robots, Drones, AttackDinos, Statue };

struct LevelMission {
    int LevelTime = 180;  // seconds allowed
    int Count_Soldier = 0, Count_Tanker = 0, Count_Robots = 0, Count_Drones = 0, Count_AttackDinos = 0;
    int TargetCount = 0;  // the sum of the required kills
    int RowCount = 0;     // in-level rows shown, 0..4
    std::array<MissionKind, 4> Rows{};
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
    LevelMission mission;
    std::array<std::string, 4> missionTexts;  // one per mission row, "" for the slots after them
    LayoutParameters layout;
    OpponentCounts opponents;
};

class LevelTable {
  public:
    // The shipped table, read once.
    static const LevelTable& Get();
    // The table of `file`, or the built-in one when the file cannot be read or is not a valid table.
    static LevelTable LoadOrBuiltIn(const std::filesystem::path& file);
    // Reads a table from JSON text; nullopt (with the reason, naming the level and field, in error) when it
    // is not a valid table.
    static std::optional<LevelTable> Parse(std::string_view json, std::string* error = nullptr);
    static std::optional<LevelTable> Load(const std::filesystem::path& file);
    // The table built in from data/levels.json.
    static const LevelTable& BuiltIn();

    // Level by number 1..kLevelCount (clamped into that range).
    const LevelDefinition& level(int number) const;
    const std::vector<LevelDefinition>& levels() const { return levels_; }

  private:
    std::vector<LevelDefinition> levels_;
};

// The key of a mission row kind in data/levels.json ("soldier", "tank", "robot", "drone", "rival",
// "statue").
const char* RowKey(MissionKind kind);

}  // namespace game
