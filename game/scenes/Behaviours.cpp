// The one place where the game's subsystems attach their behaviours to the scenes' objects (SceneHooks).
#include "game/level/DinoBehaviours.h"
#include "game/level/LevelFlowBehaviours.h"
#include "game/level/SmashBehaviours.h"
#include "game/scenes/SceneHooks.h"
#include "game/state/BootBehaviours.h"

namespace game {

void RegisterBehaviours() {
    RegisterBootBehaviours();
    RegisterDinoBehaviours();
    RegisterLevelFlowBehaviours();
    RegisterSmashBehaviours();
}

}  // namespace game
