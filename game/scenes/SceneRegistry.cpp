#include "game/scenes/SceneRegistry.h"

#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"

namespace game {

void RegisterScenes(rexo::World& world) {
    // Build position 0: the boot scene.
    world.scenes().addScene("Boot", [](rexo::World& w) { w.createObject("BootRoot"); });
}

}  // namespace game
