#pragma once
// A small open level for the army: flat walkable ground, the selected dinosaur's body ("Dino", with a box
// and its contact handler), the level controller, timer and task script, the projectile hub with both
// pools, and builders for the units with the parts their behaviours use. Play has begun unless a test says
// otherwise.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "support/test_world.h"

namespace game {
class BulletGenrator;
class BulletType;
class CityTaskScript;
class DinoCollider;
class Dino_Obj;
class GameTimerHandler;
class JeepController;
class MyBullet;
class PlayArea;
class Robot_AI;
class SoldierController;
class TanksAi;
}  // namespace game

namespace army {

class ArmyTest : public ::testing::Test {
  protected:
    static constexpr int kDinoShots = 48, kArmyShots = 22;

    ArmyTest();
    ~ArmyTest() override;

    // A tank (or, with the flags, a rocket launcher or statue) standing at `at`, facing +z, with its aim
    // pivot, turret, cannon and muzzle; its agent walks at `speed`.
    game::TanksAi& tank(rexo::Vec3 at, const std::string& tag = "militarytanker", float speed = 6);
    game::Robot_AI& robot(rexo::Vec3 at);
    game::SoldierController& soldier(rexo::Vec3 at);
    game::JeepController& jeep(rexo::Vec3 at);
    // A box that blocks rays and projectiles.
    rexo::GameObject& wall(rexo::Vec3 at, rexo::Vec3 size, const std::string& tag = "Untagged");
    // A shoot point of the dinosaur at `at`, listed in its record.
    game::BulletGenrator& shootPoint(rexo::Vec3 at);

    game::MyBullet& dinoShot(int n) const;
    game::MyBullet& armyShot(int n) const;
    int flying(bool dinoPool) const;  // projectiles of a pool that are out (active)
    void placeDino(rexo::Vec3 at);
    float dinoHealth() const;

    rexo::testing::TestWorld w;
    game::Dino_Obj* dino = nullptr;
    game::DinoCollider* body = nullptr;
    game::PlayArea* area = nullptr;
    game::GameTimerHandler* timer = nullptr;
    game::CityTaskScript* task = nullptr;
    game::BulletType* hub = nullptr;

  private:
    rexo::GameObject& pool(const char* name, int count, float y);
};

}  // namespace army
