#pragma once
// What the builder of the transit scene "Loading" makes, by role, handed to its hooks (SceneHook.h).
#include "game/scenes/PartRefs.h"

namespace game {

struct LoadingScene {
    ObjectRef loader;  // carries the transit script
    TextRef caption;
    ImageRef bar;
};

}  // namespace game
