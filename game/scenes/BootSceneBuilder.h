#pragma once
// The boot scene (build position 0) and the transit scene "Loading". The boot holds the service object that
// survives every scene change, with its loading screen (caption and bar) on a canvas of its own; "Loading"
// holds the object of the transit script and a small caption with a bar.
#include "game/scenes/BootParts.h"
#include "game/scenes/LoadingParts.h"

namespace rexo {
class World;
}

namespace game {

BootScene BuildBootScene(rexo::World& world);
LoadingScene BuildLoadingScene(rexo::World& world);

}  // namespace game
