// Soldiers (walk, stop, hitscan rifle, death) and jeeps (drive, aim, flash).
#include "army_fixture.h"
#include "engine/anim/animator.h"
#include "engine/core/prefab.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/render/particle_system.h"
#include "game/level/CityTaskScript.h"
#include "game/level/DinoCollider.h"
#include "game/level/Dino_Obj.h"
#include "game/level/LevelMissionpage.h"
#include "game/opponents/JeepController.h"
#include "game/opponents/SoldierController.h"

namespace army {
namespace {

using game::SoldierController;
using rexo::Vec3;

class SoldierTest : public ArmyTest {
  protected:
    int anim(const SoldierController& s) const { return s._animator->getInteger("AnimCount"); }
};

TEST_F(SoldierTest, WakesAt150WalksAfterTheMissionsStartAndStopsAt120) {
    game::LevelMissionpage::gameStarted = false;
    SoldierController& s = soldier({0, 0, 0});
    placeDino({0, 0, 151});
    w.runFor(2.5f);
    EXPECT_FALSE(s.CanFollow);
    placeDino({0, 0, 149});
    w.step();
    EXPECT_TRUE(s.CanFollow);
    w.runFor(1);
    EXPECT_LT(s.transform().position().z, 0.1f);  // waits for the missions
    game::LevelMissionpage::gameStarted = true;
    // The shooting starts 0.1 s after the first move check that finds less than 120 units of path left.
    double startedShooting = -1;
    for (int i = 0; i < 600 && startedShooting < 0; ++i) {
        w.step();
        if (s.isShooting) startedShooting = w->clock().time();
    }
    ASSERT_GT(startedShooting, 0);
    EXPECT_NEAR(s.agent->remainingDistance(), 120, 2);
    EXPECT_EQ(anim(s), SoldierController::kAnimShoot);
    EXPECT_FALSE(s.isMoving);
    float before = dinoHealth();
    w.runFor(0.08f);
    EXPECT_EQ(dinoHealth(), before);
    w.runFor(0.3f);  // shot at 0.1, hit 0.2 later
    EXPECT_FLOAT_EQ(dinoHealth(), before - 2);
}

TEST_F(SoldierTest, AShotThatMeetsSomethingElseFirstShowsNoFlashAndDoesNoHarm) {
    SoldierController& s = soldier({0, 0, 0});
    s.IsFixedPostion = true;
    placeDino({0, 0, 60});
    wall({0, 3, 30}, {10, 8, 1});
    w.runFor(8);
    EXPECT_TRUE(s.isShooting);
    EXPECT_FALSE(s.DinoVisible);
    EXPECT_FALSE(s.Fire_Particle->isPlaying());
    EXPECT_EQ(dinoHealth(), dino->DinoMainHealth);
}

TEST_F(SoldierTest, AnyBodyContactKillsASoldierAtFullHealth) {
    task->Count_Soldier = 2;
    task->TargetCount = 2;
    SoldierController& s = soldier({0, 0, 0});
    w.runFor(0.1f);
    body->CollionChecker(s.gameObject());
    EXPECT_TRUE(s.IsKilled);
    EXPECT_EQ(s.gameObject().tag(), "SecondHit");
    EXPECT_EQ(anim(s), SoldierController::kAnimDead);
    EXPECT_TRUE(s.BloodObj->activeSelf());
    EXPECT_TRUE(s.gameObject().getComponent<rexo::BoxCollider>()->isTrigger());
    // A free soldier trampled by the body counts twice: the contact's own count and its death's.
    EXPECT_EQ(game::DinoCollider::Count_Soldier, 2);
    w.runFor(3.1f);
    EXPECT_FALSE(s.gameObject().activeSelf());
}

TEST_F(SoldierTest, WithItsWalkingControlOffASoldierStillWalksByItsMoveCheck) {
    SoldierController& s = soldier({0, 0, 0});
    s.mb_IsActive = false;
    placeDino({0, 0, 140});
    w.runFor(5);
    EXPECT_GT(s.transform().position().z, 3);  // the move check set its destination
    EXPECT_EQ(anim(s), 0);                     // no walking animation was switched on
}

class JeepTest : public ArmyTest {};

TEST_F(JeepTest, AGunAlreadyOnTargetAimsInOneStepAndFlashesAfterTheDelay) {
    if (!w->subsystem<rexo::Templates>().has("TestFlash"))
        w->subsystem<rexo::Templates>().add("TestFlash", [](rexo::World& world) -> rexo::GameObject& {
            return world.createObject("TestFlash");
        });
    rexo::GameObject& goal = w.make("Dino_OLD");
    goal.transform().setPosition({0, 0, 20});
    rexo::GameObject& player = w.make("DinoController");
    player.setTag("Player");
    player.transform().setPosition({0, 2, 200});
    game::JeepController& j = jeep({0, 0, 0});
    j.Muzzle_Effect.name = "TestFlash";
    j.VehicleFire_Delay = 0.5f;  // raised to 1.5
    w.runFor(0.5f);
    EXPECT_EQ(j.VehicleFire_Delay, 1.5f);
    EXPECT_TRUE(j.isShooting);         // the goal is within 35 units
    EXPECT_FLOAT_EQ(j.ShootAngle, 0);  // the gun already looked along +z
    EXPECT_FALSE(j.isInvoking("VehicleAim"));
    rexo::Transform& muzzle = j.Bullet_Pos->transform();
    EXPECT_EQ(muzzle.childCount(), 0);
    w.runFor(1.5f);
    ASSERT_EQ(muzzle.childCount(), 1);
    EXPECT_EQ(muzzle.child(0)->localRotation(), rexo::Quat::identity());
    w.runFor(1.2f);
    EXPECT_EQ(muzzle.childCount(), 0);  // flashes expire
}

}  // namespace
}  // namespace army
