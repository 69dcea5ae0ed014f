#include "game/state/Loading_RS.h"

#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "game/scenes/CityPreparation.h"
#include "game/scenes/LevelSceneBuilder.h"
#include "game/state/ProgressRules.h"

namespace game {
namespace {

constexpr double kUploadMsPerFrame = 6;

}  // namespace

void Loading_RS::GoThrough(std::string_view sceneName) {
    levelName = sceneName;
    // The level's city is made on worker threads meanwhile, so that its build only places it.
    rexo::World& world = rexo::World::current();
    if (sceneName == kLevelSceneName) PrepareCity(world, ProgressRules::CurrentLevel());
    world.scenes().load("Loading");
}

void Loading_RS::Update() {
    // Meshes of a city being prepared go to the GPU while the loading screen shows.
    UploadPreparedMeshes(world(), kUploadMsPerFrame);
    if (levelName != " " && world().scenes().streamProgress(levelName) >= 1.0f)
        invoke("LoadLevel", 0.0f, [this] { LoadLevel(); });
}

void Loading_RS::LoadLevel() {
    world().scenes().loadAsync(levelName);
    levelName = " ";
}

}  // namespace game
