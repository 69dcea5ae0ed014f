#pragma once
// Where the game's behaviours attach to what the builders make. Each builder fills the parts struct of what
// it made (SceneParts.h) and runs every hook registered for that kind, inside the build, before anything
// wakes:
//
//   Hooks().soldier.add([](SoldierParts& p) {
//       auto& s = p.root->addComponent<SoldierController>();
//       s.AutoStart = p.autoStart;
//   });
//
// Hooks are registered once at start-up (RegisterBehaviours) and run for every scene load and template copy.
#include <functional>
#include <vector>

#include "game/scenes/SceneParts.h"

namespace game {

template <class Parts>
class SceneHook {
  public:
    void add(std::function<void(Parts&)> hook) { hooks_.push_back(std::move(hook)); }
    void run(Parts& parts) const {
        for (const auto& h : hooks_) h(parts);
    }
    void clear() { hooks_.clear(); }
    bool empty() const { return hooks_.empty(); }

  private:
    std::vector<std::function<void(Parts&)>> hooks_;
};

struct SceneHooks {
    SceneHook<BootScene> boot;
    SceneHook<LoadingScene> loading;
    SceneHook<MenuScene> menu;
    SceneHook<LevelScene> level;
    SceneHook<CityParts> city;
    SceneHook<SoldierParts> soldier;
    SceneHook<TankParts> tank;  // tanks, rocket launchers, statues
    SceneHook<RobotParts> robot;
    SceneHook<DroneParts> drone;
    SceneHook<RivalParts> rival;
    SceneHook<JeepParts> jeep;
    SceneHook<TowerParts> tower;
    SceneHook<TurretParts> turret;
};

SceneHooks& Hooks();

// Registers the behaviours of every subsystem with the hooks; each subsystem adds its one call here.
void RegisterBehaviours();

}  // namespace game
