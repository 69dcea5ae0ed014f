#include "game/SceneRegistry.h"

#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "game/art/Icons.h"
#include "game/level/DinoBehaviours.h"
#include "game/level/LevelFlowBehaviours.h"
#include "game/level/MapBehaviours.h"
#include "game/level/SmashBehaviours.h"
#include "game/menu/MenuBehaviours.h"
#include "game/menu/RewardBehaviours.h"
#include "game/opponents/OpponentBehaviours.h"
#include "game/scenes/BootSceneBuilder.h"
#include "game/scenes/CityBuilder.h"
#include "game/scenes/LevelSceneBuilder.h"
#include "game/scenes/MenuSceneBuilder.h"
#include "game/scenes/UnitTemplates.h"
#include "game/services/SampleScreen.h"
#include "game/services/ServiceBehaviours.h"
#include "game/state/BootBehaviours.h"

namespace game {
namespace {

// Each subsystem attaches its behaviours to what the builders make; the order is the order the hooks of a
// scene run in.
void RegisterBehaviours() {
    RegisterBootBehaviours();
    RegisterMenuBehaviours();
    RegisterRewardBehaviours();
    RegisterDinoBehaviours();
    RegisterLevelFlowBehaviours();
    RegisterSmashBehaviours();
    RegisterMapBehaviours();
    RegisterOpponentBehaviours();
    RegisterServiceBehaviours();
}

}  // namespace

void RegisterScenes(rexo::World& world) {
    // Icons and behaviours are global; registering them once serves every world.
    static const bool once = [] {
        art::RegisterIcons();
        RegisterBehaviours();
        return true;
    }();
    (void)once;
    RegisterUnitTemplates(world);
    RegisterCityTemplates(world);
    rexo::SceneManager& scenes = world.scenes();
    scenes.addScene("Boot", [](rexo::World& w) { BuildBootScene(w); });  // build position 0
    scenes.addScene("Menu", [](rexo::World& w) { BuildMenuScene(w); });  // build position 1
    scenes.addScene("Loading", [](rexo::World& w) { BuildLoadingScene(w); });
    scenes.addScene(kLevelSceneName, [](rexo::World& w) { BuildLevelScene(w); });
    RegisterSampleScenes(world);  // not in the game's flow; --scene opens them
}

}  // namespace game
