// The one place where the game's subsystems attach their behaviours to the scenes' objects (SceneHooks).
#include "game/level/LevelFlowBehaviours.h"
#include "game/level/SmashBehaviours.h"
#include "game/scenes/SceneHooks.h"

namespace game {

void RegisterBehaviours() {
    RegisterLevelFlowBehaviours();
    RegisterSmashBehaviours();
}

}  // namespace game
