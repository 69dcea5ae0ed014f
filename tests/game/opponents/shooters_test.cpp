// Drones, gun towers and turrets.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/prefab.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "game/army/army_fixture.h"
#include "game/art/Army.h"
#include "game/level/DinoCollider.h"
#include "game/level/DinoController.h"
#include "game/level/Dino_Obj.h"
#include "game/level/LevelMissionpage.h"
#include "game/level/PlayArea.h"
#include "game/opponents/DroneController.h"
#include "game/opponents/MyBullet.h"
#include "game/opponents/Shell.h"
#include "game/opponents/TowerGunsAi.h"
#include "game/opponents/TurretTurn.h"
#include "game/opponents/weaponFire.h"

namespace army {
namespace {

using game::DroneController;
using game::TowerGunsAi;
using game::TurretTurn;
using rexo::GameObject;
using rexo::Vec3;

// Checks when drones, gun towers and turrets find their target, when they shoot and what a hit
// costs. The builder methods assemble each shooter from bare objects and wire its public fields;
// the tests then place the dinosaur or a tagged target, advance the world and read health, tags
// and shell counts. Drone damage passes through the dinosaur's controller and health bar, which
// the constructor sets up. Several tests run a table of cases in one world, so they clear away or
// reset what one case leaves for the next.
class ShootersTest : public ArmyTest {
  protected:
    ShootersTest() {
        // The dinosaur's controller, for the drones' damage step; it does not steer in these tests.
        GameObject& ui = w.make("HealthBarUi");
        bar = &ui.addComponent<rexo::Image>();
        bar->setFillAmount(1);
        controller = &w.make("Player").addComponent<game::DinoController>();
        controller->MainDino_player = dino;
        controller->HealthObj_ui = bar;
        controller->setEnabled(false);
    }

    // Builds a live drone with two cannons and one loose rotor. The tag and layer 13 are its
    // living state; the first test expects "SecondHit" and layer 15 once it is dead.
    DroneController& drone(Vec3 at, float health = 60, float reach = 40) {
        GameObject& root = w.make("Drone");
        root.setTag("Drone");
        root.setLayer(13);
        root.transform().setPosition(at);
        root.addComponent<rexo::BoxCollider>().setSize({3, 3, 3});
        auto& d = root.addComponent<DroneController>();
        d.mf_MainHealth = health;
        d.mf_DisttoShoot = reach;
        // The health object hangs under a holder because death hides its parent, so the whole bar
        // goes at once.
        GameObject& holder = w.make("HealthBar", &root.transform());
        d.mg_HealthObj = &w.make("HealthObj", &holder.transform());
        d.mg_BlastEffect = &w.make("BlastEffect", &root.transform(), false);
        d.mg_EnemyPoint = &w.make("EnemyPoint", &root.transform());
        for (int k = 0; k < 2; ++k) {
            GameObject& cannon = w.make("Cannon", &root.transform());
            cannon.transform().setLocalPosition({k ? 0.6f : -0.6f, -0.5f, 0});
            d.mg_Canons[static_cast<size_t>(k)] = &cannon;
            GameObject& muzzle = w.make("FirePoint", &cannon.transform());
            muzzle.transform().setLocalPosition({0, 0, 1.2f});
            d.mt_FirePos[static_cast<size_t>(k)] = &muzzle.transform();
        }
        GameObject& rotor = w.make("Piece1", &root.transform());
        auto& body = rotor.addComponent<rexo::Rigidbody>();
        // Kinematic while the drone flies; death clears this flag, which is how the test sees the
        // rotor come loose.
        body.setKinematic(true);
        rotor.addComponent<rexo::BoxCollider>().setSize({1, 0.2f, 1});
        d.mlist_Obj.emplace_back(&body);
        return d;
    }

    // A tower's turning head at `at` with its muzzle ahead.
    TowerGunsAi& tower(Vec3 at) {
        GameObject& head = w.make("Head");
        head.transform().setPosition(at);
        auto& t = head.addComponent<TowerGunsAi>();
        GameObject& muzzle = w.make("FirePoint", &head.transform());
        muzzle.transform().setLocalPosition({0, 0, 2.6f});
        t.firepoint = &muzzle;
        return t;
    }

    // A turret at the origin facing +z, hunting `tag`, with one weapon whose fire clip copies a shell.
    TurretTurn& turret(const std::string& tag) {
        GameObject& root = w.make("Turret");
        root.addComponent<rexo::BoxCollider>().setSize({2.8f, 2.4f, 2.8f});
        GameObject& yaw = w.make("HorizontalAxis", &root.transform());
        // The yaw pivot sits 0.8 up and the pitch pivot 1 above it, so the barrel turns at height
        // 1.8 with its end 2.8 ahead. Yaw must be the parent of pitch for both turns to carry the
        // weapon.
        yaw.transform().setLocalPosition({0, 0.8f, 0});
        GameObject& pitch = w.make("VerticalAxis", &yaw.transform());
        pitch.transform().setLocalPosition({0, 1, 0});
        GameObject& weapon = w.make("Weapon", &pitch.transform());
        weapon.addComponent<rexo::Animator>().setController(game::art::TurretWeaponAnimator());
        GameObject& barrel = w.make("Barrel", &weapon.transform());
        GameObject& end = w.make("GunEnd", &barrel.transform());
        end.transform().setLocalPosition({0, 0, 2.8f});
        auto& gun = weapon.addComponent<game::weaponFire>();
        // The weapon knows its shell only by template name, which must match the one
        // registerShell() adds.
        gun.Shell.name = kShell;
        gun.Gun_End = &end.transform();
        auto& t = root.addComponent<TurretTurn>();
        t.HorizontalAxis = &yaw.transform();
        t.VerticalAxis = &pitch.transform();
        t.EnemiesTag = tag;
        t.Weap.push_back({&weapon.transform(), 0.5f});
        return t;
    }

    static constexpr const char* kShell = "TestShell";
    // Adds the shell template to this world's Templates and leaves an existing entry alone. Its
    // copies carry the "Shell" tag, which is what shells() counts.
    void registerShell() {
        rexo::Templates& templates = w->subsystem<rexo::Templates>();
        if (templates.has(kShell)) return;
        templates.add(kShell, [](rexo::World& world) -> GameObject& {
            GameObject& s = world.createObject(kShell);
            s.setTag("Shell");
            s.addComponent<rexo::Rigidbody>().setMass(0.2f);
            auto& c = s.addComponent<rexo::SphereCollider>();
            c.setRadius(0.25f);
            c.setTrigger(true);
            s.addComponent<game::Shell>();
            return s;
        });
    }

    GameObject& target(Vec3 at, const std::string& tag = "Enemy") {
        GameObject& t = w.make("Target");
        t.setTag(tag);
        t.transform().setPosition(at);
        return t;
    }

    size_t shells() { return w->findAllWithTag("Shell").size(); }

    rexo::Image* bar = nullptr;
    game::DinoController* controller = nullptr;
};

TEST_F(ShootersTest, ADroneDiesAfterTheSmallestWholeNumberOfHitsAndIsNotReachedAfterwards) {
    // Each hit takes half the dinosaur's damage (10 here): hits = ceil(health / 5).
    struct Case {
        float health;
        int hits;
    };
    // For 27 health, five hits leave 2 and the sixth kills, so the count rounds up. For 2 health
    // the loop of k below hits does not run, and the first hit must already kill.
    for (Case c : {Case{60, 12}, Case{25, 5}, Case{27, 6}, Case{2, 1}}) {
        SCOPED_TRACE(c.health);
        // The count is static and outlives the drone, so without this reset the second case would
        // read 2 instead of 1.
        game::DinoCollider::Count_Drones = 0;
        DroneController& d = drone({0, 8, 0}, c.health);
        w.step();
        for (int k = 1; k < c.hits; ++k) d.ApplyDamage();
        EXPECT_EQ(d.gameObject().tag(), "Drone");
        d.ApplyDamage();
        EXPECT_EQ(d.gameObject().tag(), "SecondHit");
        EXPECT_EQ(d.gameObject().layer(), 15);
        EXPECT_EQ(game::DinoCollider::Count_Drones, 1);
        EXPECT_FALSE(d.mg_EnemyPoint->activeSelf());
        EXPECT_FALSE(d.mg_HealthObj->transform().parent()->gameObject().activeSelf());
        EXPECT_FALSE(d.mlist_Obj[0]->isKinematic());  // the rotor is thrown off
        w->destroyImmediate(d.gameObject());
    }

    // A real projectile takes its half; once dead, "SecondHit" keeps projectiles from reaching it.
    game::DinoCollider::Count_Drones = 0;
    // With 10 health, two projectiles at 5 each are enough: the first leaves 5, the second kills.
    DroneController& d = drone({0, 8, 30}, 10);
    w.step();
    // Sends shot n from 30 units in front of the drone and turns it towards the drone after
    // launching. Half a second must be enough for it to arrive.
    auto flight = [&](int n) {
        dinoShot(n).Launch({0, 8, 0}, nullptr);
        dinoShot(n).transform().lookAt({0, 8, 30});
        w.runFor(0.5f);
    };
    flight(0);
    EXPECT_FLOAT_EQ(d.mf_Health, 5);
    flight(1);
    EXPECT_EQ(game::DinoCollider::Count_Drones, 1);
    // Health is taken after the kill, so the third shot has to leave both it and the kill count
    // unchanged.
    const float health = d.mf_Health;
    flight(2);
    EXPECT_EQ(d.mf_Health, health);
    EXPECT_EQ(game::DinoCollider::Count_Drones, 1);
}

TEST_F(ShootersTest, AStartedDroneHurtsEveryVolleyAfterTheDinosaurLeftAndAfterTheMissionEnded) {
    DroneController& d = drone({0, 8, 0});
    // The drone is 8 up and the dinosaur 30 away, about 31 units in all, inside the default reach
    // of 40.
    placeDino({0, 0, 30});
    w.runFor(0.95f);
    EXPECT_TRUE(d.mb_CanShoot);
    EXPECT_FLOAT_EQ(dinoHealth(), 100);  // the first volley comes 1 s after it started
    w.runFor(0.1f);
    EXPECT_FLOAT_EQ(dinoHealth(), 95);
    EXPECT_EQ(flying(false), 2);  // two projectiles per volley

    // Now the dinosaur is far beyond reach and the mission is over, yet two more volleys land by
    // 2.45 s: 95 falls to 85. A volley costs 5 in total, although it has two projectiles.
    placeDino({0, 0, 200});
    game::PlayArea::IsIn_missionComplete = true;
    w.runFor(1.4f);
    EXPECT_FLOAT_EQ(dinoHealth(), 85);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.85f);

    // Consecutive volleys share a child: 2 and 1, then 3 and 2.
    EXPECT_EQ(d.BulletCount, 4);
}

TEST_F(ShootersTest, ADroneOutOfReachDoesNotStart) {
    DroneController& d = drone({0, 8, 0}, 60, 40);
    placeDino({0, 0, 60});
    // Two seconds is well past the 1 s a started drone needs for its first volley, so full health
    // shows that it did not start.
    w.runFor(2);
    EXPECT_FALSE(d.mb_CanShoot);
    EXPECT_FLOAT_EQ(dinoHealth(), 100);
}

TEST_F(ShootersTest, ATowerShootsBeforeTheMissionsStartWhileTheDinosaurIsNearAndInSight) {
    game::LevelMissionpage::gameStarted = false;
    area->Is_GameStarted = false;
    struct Case {
        const char* name;
        float distance;
        bool wallBetween;
        float health;
    };
    for (Case c : {Case{"near", 60, false, 95}, Case{"beyond 80", 100, false, 100},
                   Case{"behind a wall", 60, true, 100}}) {
        SCOPED_TRACE(c.name);
        // The cases share one dinosaur, so the 5 lost in the near case must be given back before
        // the next.
        dino->DinoHealth = 100;
        placeDino({0, 0, c.distance});
        // The wall stands at z 20, between the tower at 0 and the dinosaur at 60, and spans
        // heights 0 to 10 around the muzzle's height of 5.
        GameObject* cover = c.wallBetween ? &wall({0, 5, 20}, {10, 10, 1}) : nullptr;
        TowerGunsAi& t = tower({0, 5, 0});
        w.runFor(1.45f);  // the first shot at 1 s, its hit 0.5 s later
        EXPECT_FLOAT_EQ(dinoHealth(), 100);
        w.runFor(0.1f);
        EXPECT_FLOAT_EQ(dinoHealth(), c.health);
        // The tower goes at once, or it would keep shooting during the next case.
        w->destroyImmediate(t.gameObject());
        if (cover) w->destroyImmediate(*cover);
    }
}

TEST_F(ShootersTest, ATurretAcceptsSquaredDistancesBelowRangeAndFiresBelowThreeQuarters) {
    registerShell();
    struct Case {
        float distance;
        bool found, fires;
    };
    // range 300: 17.3 units to find, 15 to fire.
    for (Case c :
         {Case{10, true, true}, Case{14.9f, true, true}, Case{16, true, false}, Case{17.5f, false, false}}) {
        SCOPED_TRACE(c.distance);
        GameObject& enemy = target({0, 0, c.distance});
        TurretTurn& t = turret("Enemy");
        w.runFor(0.5f);
        EXPECT_EQ(t.TargetON, c.found);
        // nextFire stays 0 until the weapon first fires, so a positive value marks a shot.
        EXPECT_EQ(t.nextFire[0] > 0, c.fires);
        EXPECT_EQ(shells() > 0, c.fires);
        w->destroyImmediate(t.gameObject());
        w->destroyImmediate(enemy);
        // shells() counts the whole world, so shells left from the 14.9 case would make the 16
        // case look as if it had fired.
        w.runFor(2.5f);  // shells expire
    }
}

TEST_F(ShootersTest, ATurretTurnsToItsHorizontalLimitButNeverFiresBeyondIt) {
    target({-10, 0, -3});  // behind on the left, beyond 90 degrees
    TurretTurn& t = turret("Enemy");
    w.runFor(2);
    EXPECT_TRUE(t.TargetON);
    // The target lies about 107 degrees to the left. The yaw stops at its limit of 90 degrees
    // left, which reads as 270.
    EXPECT_NEAR(t.HorizontalAxis->rotation().eulerAngles().y, 270, 0.1f);
    EXPECT_FLOAT_EQ(t.nextFire[0], 0);

    // It turns at SpeedTurn / 10 degrees a frame: to the right at 60 degrees takes 12 frames.
    TurretTurn& right = turret("Right");
    // 0.866 and 0.5 are the sine and cosine of 60 degrees. The separate tag keeps the two turrets
    // from hunting each other's target.
    target({10 * 0.866f, 0, 10 * 0.5f}, "Right");
    w.step(6);
    // At 5 degrees a frame, six frames give 30; the tolerance allows one frame more or less.
    EXPECT_NEAR(right.HorizontalAxis->rotation().eulerAngles().y, 30, 5.1f);
    // This makes 26 frames where 12 are enough, so the turret must also stop on the target and not
    // swing past.
    w.step(20);
    EXPECT_NEAR(right.HorizontalAxis->rotation().eulerAngles().y, 60, 0.5f);
}

TEST_F(ShootersTest, AnEmptyTagWarnsOnceAndFindsNothing) {
    target({0, 0, 5}, "");  // even an object whose tag is empty
    ::testing::internal::CaptureStderr();
    // Capture is already on when the turret is made, so a warning given while it is being set up
    // is counted too.
    TurretTurn& t = turret("");
    w.runFor(1);
    const std::string err = ::testing::internal::GetCapturedStderr();
    size_t count = 0;
    for (size_t at = err.find("No NameEnemiesTag !"); at != std::string::npos;
         at = err.find("No NameEnemiesTag !", at + 1))
        ++count;
    EXPECT_EQ(count, 1u);
    EXPECT_FALSE(t.TargetON);
    // Target keeps its zero default, although an object with a matching empty tag stands at z 5.
    EXPECT_EQ(t.Target, Vec3{});
}

}  // namespace
}  // namespace army
