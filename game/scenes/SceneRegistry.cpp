/*
 * Fills a world's scene list with the four builders, after registering templates and behaviours
 * once for the whole process. The lambdas drop whatever a builder returns; behaviours get the
 * parts through the hooks instead.
 */
#include "game/scenes/SceneRegistry.h"

#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "game/scenes/BootSceneBuilder.h"
#include "game/scenes/CityBuilder.h"
#include "game/scenes/LevelSceneBuilder.h"
#include "game/scenes/MenuSceneBuilder.h"
#include "game/scenes/SceneHooks.h"
#include "game/scenes/UnitTemplates.h"

namespace game {

void RegisterScenes(rexo::World& world) {
    // Templates and behaviours are global; registering them once serves every world.
    static const bool once = [] {
        // SceneHook::add only appends, so repeating this for a second world would attach the
        // behaviours twice.
        RegisterUnitTemplates();
        RegisterCityTemplates();
        RegisterBehaviours();
        return true;
    }();
    (void)once;
    rexo::SceneManager& scenes = world.scenes();
    scenes.addScene("Boot", [](rexo::World& w) { BuildBootScene(w); });  // build position 0
    scenes.addScene("Menu", [](rexo::World& w) { BuildMenuScene(w); });  // build position 1
    scenes.addScene("Loading", [](rexo::World& w) { BuildLoadingScene(w); });
    scenes.addScene("Ingame_BK", [](rexo::World& w) { BuildLevelScene(w); });
}

}  // namespace game
