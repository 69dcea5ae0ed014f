#include "game/data/MissionTable.h"

#include <algorithm>

namespace game {
namespace {

using K = MissionKind;

// Levels 7, 11 and 14 require robots and name them in their mission texts, so their robot rows show and
// track robots (a statue or tank row there would never move: those levels require neither).
constexpr std::array<LevelMission, MissionTable::kLevelCount> kMissions{{
    //  time soldiers tanks robots drones rivals total rows
    {70, 2, 0, 0, 0, 0, 2, 1, {K::Soldier}},
    {80, 2, 0, 0, 0, 1, 3, 2, {K::Soldier, K::AttackDinos}},
    {90, 4, 0, 1, 0, 0, 5, 2, {K::Soldier, K::Robots}},
    {90, 4, 1, 1, 0, 0, 6, 3, {K::Tanker, K::Robots, K::Soldier}},
    {110, 5, 2, 0, 1, 0, 8, 3, {K::Drones, K::Soldier, K::Tanker}},
    {120, 6, 0, 3, 0, 1, 10, 3, {K::Soldier, K::Robots, K::AttackDinos}},
    {180, 4, 2, 2, 0, 0, 8, 3, {K::Robots, K::Soldier, K::Tanker}},
    {180, 6, 1, 3, 0, 0, 10, 3, {K::Soldier, K::Robots, K::Tanker}},
    {300, 6, 2, 2, 0, 2, 12, 4, {K::Soldier, K::Tanker, K::AttackDinos, K::Robots}},
    {220, 4, 0, 5, 0, 0, 9, 2, {K::Soldier, K::Robots}},
    {250, 6, 0, 4, 2, 0, 12, 3, {K::Drones, K::Soldier, K::Robots}},
    {320, 7, 3, 2, 0, 2, 14, 4, {K::AttackDinos, K::Soldier, K::Tanker, K::Robots}},
    {240, 8, 0, 4, 1, 2, 15, 4, {K::Drones, K::Soldier, K::AttackDinos, K::Robots}},
    {300, 8, 0, 6, 2, 0, 16, 3, {K::Drones, K::Soldier, K::Robots}},
    {300, 9, 3, 4, 0, 2, 18, 4, {K::AttackDinos, K::Soldier, K::Tanker, K::Robots}},
}};

}  // namespace

const LevelMission& MissionTable::Level(int level) {
    return kMissions[std::clamp(level, 1, kLevelCount) - 1];
}

}  // namespace game
