#pragma once
// What the builder of the boot scene (build position 0) makes, by role, handed to its hooks (SceneHook.h).
#include "game/scenes/PartRefs.h"

namespace game {

struct BootScene {
    ObjectRef
        adManager;       // the service object that survives every scene change (renamed "AdManager" at start)
    ObjectRef loading;   // the loading screen overlay
    TextRef loadingTxt;  // "Loading 0%"
    ImageRef loadingBar;        // fill 0..1
    ObjectRef upgradesNCamera;  // "Upgrades_N_Camera", switched off by the boot
};

}  // namespace game
