#pragma once
// The city level scene "Ingame_BK": light, sky and fog, the ground beyond the city, the dinosaur controller
// with the 15 bodies, the start poses and layout templates of the 15 levels, the level camera, the minimap
// cameras, the interface, the projectile containers, the level's controllers and its sounds.
#include "game/scenes/LevelParts.h"

namespace rexo {
class World;
}

namespace game {

inline constexpr const char* kLevelSceneName = "Ingame_BK";
inline constexpr int kDinoProjectiles = 48;
inline constexpr int kArmyProjectiles = 24;

LevelScene BuildLevelScene(rexo::World& world);

}  // namespace game
