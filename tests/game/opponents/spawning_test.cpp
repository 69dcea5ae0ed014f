// Spawn markers and the small waypoint tanks.
#include <string>

#include "engine/anim/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "game/army/army_fixture.h"
#include "game/art/Army.h"
#include "game/opponents/CreatEnemy.h"
#include "game/opponents/Shell.h"
#include "game/opponents/TurretTurn.h"
#include "game/opponents/UnitMovement.h"
#include "game/scenes/UnitTemplates.h"

namespace army {
namespace {

using game::CreatEnemy;
using game::UnitMovement;
using rexo::GameObject;
using rexo::Vec3;

// Checks what spawn markers create and how the small waypoint tanks drive, wait and die. Markers
// and tanks are both built inactive, given their settings and only then activated, so their
// start-up sees the finished values. The tank tests then step the world and follow the unit
// through its public state: the selected point, the wait counter, the animation name and the
// health. Shells are placed straight onto the tank instead of being fired.
class SpawningTest : public ArmyTest {
  protected:
    // A small tank at `at` facing +z with the way points given as (position, act).
    UnitMovement& unit(Vec3 at, std::initializer_list<std::pair<Vec3, const char*>> points) {
        GameObject& root = w.make("SmallTank", nullptr, false);
        root.transform().setPosition(at);
        root.addComponent<rexo::BoxCollider>().setSize({1.9f, 1.3f, 2.6f});
        root.addComponent<rexo::Rigidbody>().setKinematic(true);
        root.addComponent<rexo::Animator>().setController(game::art::SmallTankAnimator());
        // None of the objects made here carries this tag, so the turret finds no target; a
        // non-empty tag also avoids its missing-tag warning.
        root.addComponent<game::TurretTurn>().EnemiesTag = "Nobody";
        auto& u = root.addComponent<UnitMovement>();
        for (auto [p, act] : points) {
            GameObject& point = w.make("Point");
            point.transform().setPosition(p);
            u.targetPointsPos.push_back({&point.transform(), act});
        }
        root.setActive(true);
        return u;
    }

    // A turret shell arriving where the unit stands.
    void shellAt(Vec3 at) {
        GameObject& s = w.make("Shell");
        s.setTag("Shell");
        // Raised by 0.6, the shell's sphere of radius 0.25 still overlaps the tank's box, and
        // without gravity it stays there for the two steps.
        s.transform().setPosition(at + Vec3{0, 0.6f, 0});
        auto& body = s.addComponent<rexo::Rigidbody>();
        body.setUseGravity(false);
        auto& c = s.addComponent<rexo::SphereCollider>();
        c.setRadius(0.25f);
        c.setTrigger(true);
        s.addComponent<game::Shell>();
        w.step(2);
    }
};

TEST_F(SpawningTest, AMarkerCopiesItsKindAsItsChildAtItsPlace) {
    game::RegisterUnitTemplates(*w);
    struct Case {
        CreatEnemy::e_ObjType kind;
        const char* name;  // prefix of the copied template's name
    };
    for (Case c :
         {Case{CreatEnemy::e_ObjType::Soldier, "Soldier"}, Case{CreatEnemy::e_ObjType::Tanker, "Tanker"},
          Case{CreatEnemy::e_ObjType::RocketLauncher, "Jeep Launcher"},
          Case{CreatEnemy::e_ObjType::Drone, "Drone"}, Case{CreatEnemy::e_ObjType::Robot, "Robot_"},
          Case{CreatEnemy::e_ObjType::AttackDino, "AttackDino"}}) {
        SCOPED_TRACE(c.name);
        GameObject& marker = w.make("EnemySpawn", nullptr, false);
        marker.transform().setPosition({10, 0, 20});
        marker.transform().setRotation(rexo::Quat::euler(0, 90, 0));
        auto& spawn = marker.addComponent<CreatEnemy>();
        spawn.m_ObjType = c.kind;
        // The copy is made on activation, so the kind and the pose must be set before this.
        marker.setActive(true);
        ASSERT_EQ(marker.transform().childCount(), 1);
        GameObject& unit = marker.transform().child(0)->gameObject();
        // rfind from position 0 returns 0 only when the name starts with the prefix, so text after
        // it does not matter.
        EXPECT_EQ(unit.name().rfind(c.name, 0), 0u) << unit.name();
        EXPECT_NEAR(Vec3::distance(unit.transform().position(), {10, 0, 20}), 0, 1e-4f);
        // The marker is turned 90 degrees about y, so a child that takes its rotation faces +x.
        EXPECT_NEAR(unit.transform().forward().x, 1, 1e-4f);
        // Only the soldier is kept in _obj; for the other kinds it must not refer to the new
        // child.
        EXPECT_EQ(spawn._obj.get() == &unit, c.kind == CreatEnemy::e_ObjType::Soldier);
        if (c.kind == CreatEnemy::e_ObjType::Robot) {
            // Skips the six characters of "Robot_"; stoi reads the digits and ignores what follows
            // them.
            const int model = std::stoi(unit.name().substr(6));
            EXPECT_GE(model, 1);
            EXPECT_LE(model, 6);
        }
        w->destroyImmediate(marker);
    }
}

TEST_F(SpawningTest, AUnitWithOneWayPointDrivesThereAndStays) {
    UnitMovement& u = unit({0, 0, 0}, {{{0, 0, 30}, "wait"}});
    w.runFor(12);
    const Vec3 there = u.transform().position();
    // The limit is a squared length: the tank may stop up to about 7 units short of its point.
    EXPECT_LT((there - Vec3{0, 0, 30}).sqrLength(), 50.0f);
    w.runFor(3);
    EXPECT_NEAR(Vec3::distance(u.transform().position(), there), 0, 0.01f);
    EXPECT_EQ(u.sel_ltargetPointPos, 0);
    EXPECT_EQ(u.waitPointMove, 500);  // it never waits
}

TEST_F(SpawningTest, AWaitPointHoldsForFiveHundredFramesAndAnEmptyOnePassesStraightOn) {
    // The points cover passing through, holding, and a way back to the start that makes the tank
    // turn round.
    UnitMovement& u = unit({0, 0, 0}, {{{0, 0, 12}, ""}, {{0, 0, 40}, "wait"}, {{0, 0, 0}, ""}});
    // One counter limits both loops, to 600 and then 1800 frames in total, so a stuck tank fails
    // the test instead of hanging it.
    int frames = 0;
    while (u.sel_ltargetPointPos == 0 && frames < 600) w.step(), ++frames;
    EXPECT_EQ(u.sel_ltargetPointPos, 1);
    EXPECT_EQ(u.animName, "MoveForward");  // passed through without a stop
    while (u.animName != "Idle" && frames < 1800) w.step(), ++frames;
    ASSERT_EQ(u.animName, "Idle");
    const Vec3 held = u.transform().position();
    // After 499 frames the tank must still hold; the single step that follows is the 500th, which
    // selects the next point and refills the counter.
    w.step(499);
    EXPECT_EQ(u.sel_ltargetPointPos, 1);
    EXPECT_NEAR(Vec3::distance(u.transform().position(), held), 0, 0.01f);
    w.step();
    EXPECT_EQ(u.sel_ltargetPointPos, 2);
    EXPECT_EQ(u.waitPointMove, 500);
    w.runFor(6);  // it turns round and drives back
    EXPECT_EQ(u.animName, "MoveForward");
    EXPECT_LT(u.transform().position().z, held.z - 2);
}

TEST_F(SpawningTest, TheFifthShellDestroysAUnitAndItsWreckStays) {
    // Without way points the tank stays at the origin, where the shells are placed.
    UnitMovement& u = unit({0, 0, 0}, {});
    // Taken now because destruction removes the UnitMovement that u refers to, while the object
    // itself remains as the wreck.
    GameObject& tank = u.gameObject();
    w.step();
    for (int k = 1; k <= 4; ++k) {
        shellAt({0, 0, 0});
        // Each shell takes 10 of the 50, so the fourth leaves 10 and the tank is still untagged.
        EXPECT_EQ(u.currentHealth, 50 - 10 * k);
        EXPECT_EQ(tank.tag(), "Untagged");
    }
    shellAt({0, 0, 0});
    EXPECT_EQ(tank.tag(), "Destroyed");
    EXPECT_FALSE(tank.getComponent<UnitMovement>());
    EXPECT_FALSE(tank.getComponent<game::TurretTurn>());
    auto* animator = tank.getComponent<rexo::Animator>();
    // Any one of the three death flags will do, so the test does not depend on which was chosen.
    EXPECT_TRUE(animator->getBool("Dead1") || animator->getBool("Dead2") || animator->getBool("Dead3"));
}

}  // namespace
}  // namespace army
