// Loading the city level as a level start does: the "Ingame_BK" scene, whose dinosaur controller copies the
// stored level's layout (the largest, level 15) and whose layout bakes the navigation mesh. The bake is
// cached by geometry, so only the first load in a fresh user folder bakes; that first load also builds every
// mesh.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "engine/platform/paths.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/kv_store.h"
#include "engine/store/memory_store.h"
#include "game/SceneRegistry.h"
#include "game/city/CityLayout.h"
#include "game/scenes/CityBuilder.h"

namespace {

void freshUserFolder() {
    static const bool once = [] {
        auto dir = std::filesystem::temp_directory_path() / "rexo_scene_bench";
        std::filesystem::remove_all(dir);
        rexo::paths::setUserDataDir(dir);
        rexo::Prefs::install(std::make_unique<rexo::MemoryStore>());
        return true;
    }();
    (void)once;
}

void loadLevel(benchmark::State& state, int level) {
    freshUserFolder();
    rexo::Prefs::SetInt("CurrentThemeLevelC", level);
    rexo::World world;
    world.makeCurrent();
    game::RegisterScenes(world);
    const int scene = world.scenes().indexOf("Ingame_BK");
    const std::string layout = game::CityTemplateName(level);
    for (auto _ : state) {
        world.scenes().loadNow(scene);
        // Without a dinosaur controller on the scene, copy the layout as it would.
        if (!world.find(layout)) {
            rexo::World::BuildScope scope(world);
            world.subsystem<rexo::Templates>().instantiate(layout, &world.find("DinoPlaces")->transform());
        }
    }
    state.counters["objects"] = static_cast<double>(world.objectCount());
}

// The first load of a run: nothing cached yet.
void BM_FirstLoadLevel15(benchmark::State& state) {
    loadLevel(state, 15);
}
void BM_LoadLevel15(benchmark::State& state) {
    loadLevel(state, 15);
}
void BM_LoadLevel1(benchmark::State& state) {
    loadLevel(state, 1);
}

void BM_BakeLevel15Uncached(benchmark::State& state) {
    rexo::World world;
    game::CityLayout city = game::GenerateCity(game::LevelTable::Get().level(15));
    for (auto _ : state) benchmark::DoNotOptimize(game::BakeCityNavigation(world, city, {}));
}

void BM_PlanLevel15(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(game::GenerateCity(game::LevelTable::Get().level(15)));
}

BENCHMARK(BM_FirstLoadLevel15)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LoadLevel15)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LoadLevel1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BakeLevel15Uncached)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlanLevel15)->Unit(benchmark::kMillisecond);

}  // namespace
