#pragma once
// The menu's shutter: a roller door of horizontal slats in the interface's panel colour.
#include <memory>

#include "engine/ui/sprite.h"

namespace game::art {

std::shared_ptr<rexo::Sprite> ShutterPicture();

}  // namespace game::art
