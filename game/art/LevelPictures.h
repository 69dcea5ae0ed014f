#pragma once
// Each level's picture for the level selection: a top-down map of its city.
#include <memory>

#include "engine/ui/sprite.h"

namespace game::art {

std::shared_ptr<rexo::Sprite> LevelPicture(int level);

}  // namespace game::art
