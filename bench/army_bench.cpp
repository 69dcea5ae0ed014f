// The largest city in a fight. BM_Level15FireFight: level 15 with every tank, robot and soldier started and
// chasing the dinosaur, which fires without pause and cannot die. BM_Level15FullyAlive: the same with the
// whole city awake besides: drones firing their volleys, rival dinosaurs hunting, every animal roaming,
// traffic on its loops and wandering, people wandering, walking and being brought back, towers and turrets
// aiming, small tanks on their beats. Each reports the median simulation time of a frame (everything but
// drawing) and the shares of the navigation agents, the physics step and the rest (behaviours, timed calls,
// animation, tweens).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "engine/core/subsystem.h"
#include "engine/core/world.h"
#include "engine/nav/navigation.h"
#include "engine/platform/log.h"
#include "engine/platform/paths.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/kv_store.h"
#include "engine/store/memory_store.h"
#include "game/SceneRegistry.h"
#include "game/level/Dino_Obj.h"
#include "game/level/LevelMissionpage.h"
#include "game/level/PlayArea.h"
#include "game/opponents/AttackDino.h"
#include "game/opponents/BulletType.h"
#include "game/opponents/DroneController.h"
#include "game/opponents/RoamAnim1.h"
#include "game/opponents/Robot_AI.h"
#include "game/opponents/SoldierController.h"
#include "game/opponents/TanksAi.h"

namespace {

using Clock = std::chrono::steady_clock;

// Time spent in the physics step: a probe before and one after every other fixed-step subsystem.
struct PhysicsTime {
    static inline Clock::time_point started;
    static inline double seconds = 0;
};
template <int Order>
struct Probe : rexo::Subsystem {
    explicit Probe(rexo::World&) {}
    int order() const override { return Order; }
    void fixedStep(rexo::World&, float) override {
        if (Order < 0)
            PhysicsTime::started = Clock::now();
        else
            PhysicsTime::seconds +=
                std::chrono::duration<double>(Clock::now() - PhysicsTime::started).count();
    }
};

void startTheFight(rexo::World& world) {
    game::LevelMissionpage::gameStarted = true;
    game::PlayArea::mYScript->Is_GameStarted = true;
    world.runFor(1.5f);  // the units pick their target
    game::Dino_Obj& dino = *game::Dino_Obj::mee;
    dino.DinoMainHealth = dino.DinoHealth = 1e9f;
    for (game::TanksAi* t : world.findObjectsOfType<game::TanksAi>()) {
        t->StartedFollowing = true;
        t->StartFollowing();
    }
    for (game::Robot_AI* r : world.findObjectsOfType<game::Robot_AI>()) {
        r->StartedFollowing = true;
        r->StartFollowing();
    }
    for (game::SoldierController* s : world.findObjectsOfType<game::SoldierController>()) s->StartFollowing();
    game::BulletType::mee->StartShooting();
    world.runFor(2.0f);
}

// Everything that waits for the dinosaur to come near starts wherever it is.
void wakeTheCity(rexo::World& world) {
    for (game::DroneController* d : world.findObjectsOfType<game::DroneController>()) d->mf_DisttoShoot = 1e9f;
    for (game::AttackDino* r : world.findObjectsOfType<game::AttackDino>()) r->_fDisttoRespond = 1e9f;
    for (game::RoamAnim1* a : world.findObjectsOfType<game::RoamAnim1>()) a->DistanceToFind = 1 << 30;
    world.runFor(2.0f);
}

void measure(benchmark::State& state, bool wholeCity) {
    auto dir = std::filesystem::temp_directory_path() / "rexo_army_bench";
    rexo::paths::setUserDataDir(dir);
    rexo::log::setEnabled(false);
    rexo::Prefs::install(std::make_unique<rexo::MemoryStore>());
    rexo::Prefs::SetInt("CurrentThemeLevelC", 15);
    rexo::World world;
    world.makeCurrent();
    game::RegisterScenes(world);
    world.subsystem<Probe<-1000>>();
    world.subsystem<Probe<1000>>();
    world.scenes().loadNow(world.scenes().indexOf("Ingame_BK"));
    world.runFor(0.5f);
    startTheFight(world);
    if (wholeCity) wakeTheCity(world);

    const auto& nav = world.subsystem<rexo::Navigation>();
    std::vector<double> frames;
    double agents = 0, physics = 0, total = 0;
    for (auto _ : state) {
        PhysicsTime::seconds = 0;
        auto start = Clock::now();
        world.frame(1.0f / 60.0f);
        double frame = std::chrono::duration<double>(Clock::now() - start).count();
        frames.push_back(frame);
        total += frame;
        agents += nav.lastUpdateSeconds();
        physics += PhysicsTime::seconds;
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_ms"] = frames[frames.size() / 2] * 1e3;
    state.counters["agents_%"] = 100 * agents / total;
    state.counters["physics_%"] = 100 * physics / total;
    state.counters["rest_%"] = 100 * (total - agents - physics) / total;
    state.counters["agents"] = static_cast<double>(nav.agentCount());
}

void BM_Level15FireFight(benchmark::State& state) {
    measure(state, false);
}

void BM_Level15FullyAlive(benchmark::State& state) {
    measure(state, true);
}

BENCHMARK(BM_Level15FireFight)->Unit(benchmark::kMillisecond)->Iterations(1200);
BENCHMARK(BM_Level15FullyAlive)->Unit(benchmark::kMillisecond)->Iterations(1200);

}  // namespace
