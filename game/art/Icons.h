#pragma once
// Interface pictures drawn in code: the mission icons by the preview page's sprite field names
// ("Soldier_image", "Tanker_image", "Robot_image", "Drone_image", "AttackDino_image", "statue1_image" and the
// further ones the city does not use), and each level's picture (a top-down map of its city).
#include <memory>
#include <string_view>

#include "engine/ui/sprite.h"

namespace game::art {

// Null for a name that is no mission icon.
std::shared_ptr<rexo::Sprite> MissionIcon(std::string_view fieldName);
std::shared_ptr<rexo::Sprite> LevelPicture(int level);

}  // namespace game::art
