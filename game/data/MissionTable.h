#pragma once
// The missions of the 15 city levels: seconds allowed, required kills per opponent kind, the target total and
// the kind shown by each in-level mission row, in row order.
#include <array>

namespace game {

// The opponent kinds a city mission row can track.
enum class MissionKind { Soldier, Tanker, Robots, Drones, AttackDinos, Statue };

struct LevelMission {
    int LevelTime = 0;
    int Count_Soldier = 0, Count_Tanker = 0, Count_Robots = 0, Count_Drones = 0, Count_AttackDinos = 0;
    int TargetCount = 0;
    int RowCount = 0;
    std::array<MissionKind, 4> Rows{};
};

struct MissionTable {
    static constexpr int kLevelCount = 15;

    // Level 1..15; other numbers are held to that range.
    static const LevelMission& Level(int level);
};

}  // namespace game
