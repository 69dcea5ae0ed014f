// The dinosaur's and the army's pooled projectiles: the ring, the fire loop, flight, hits by tag, recycling.
#include <functional>
#include "army_fixture.h"

#include "engine/nav/nav_agent.h"
#include "engine/physics/rigidbody.h"
#include "game/level/Dino_Obj.h"
#include "game/opponents/BarrelBlast.h"
#include "game/opponents/BulletGenrator.h"
#include "game/opponents/BulletType.h"
#include "game/opponents/MyBullet.h"
#include "game/opponents/Robot_AI.h"
#include "game/opponents/SoldierController.h"
#include "game/opponents/TanksAi.h"

namespace army {
namespace {

using game::MyBullet;
using rexo::Vec3;

class ProjectileTest : public ArmyTest {
  protected:
    // Sends the army's projectile n from `from` along +z.
    MyBullet& fire(int n, Vec3 from) {
        MyBullet& shot = armyShot(n);
        rexo::Quat ahead = rexo::Quat::identity();
        shot.Launch(from, &ahead);
        return shot;
    }
};

TEST_F(ProjectileTest, VolleysTakeTheRingInTurnAndThe49thReusesChildZero) {
    game::BulletGenrator& left = shootPoint({-2, 5, -200});
    shootPoint({2, 5, -200});
    w.step();  // the shoot points start
    hub->ShootFromDino();
    EXPECT_EQ(game::BulletGenrator::mb_ulletCount, 2);  // two points, two children
    EXPECT_EQ(flying(true), 2);
    for (int i = 0; i < 23; ++i) hub->ShootFromDino();
    EXPECT_EQ(game::BulletGenrator::mb_ulletCount, 48);
    dinoShot(0).transform().setPosition({50, 50, 50});  // still flying somewhere
    left.shootBullet(nullptr);                          // the 49th
    EXPECT_EQ(game::BulletGenrator::mb_ulletCount, 1);
    EXPECT_EQ(dinoShot(0).transform().position(), left.transform().position());
    EXPECT_TRUE(dinoShot(0).canMove);
}

TEST_F(ProjectileTest, ReleasingTheFireControlStopsTheLoopBeforeItsNextVolley) {
    shootPoint({0, 5, -200});
    w.step();
    hub->StartShooting();
    EXPECT_EQ(game::BulletGenrator::mb_ulletCount, 1);  // the first volley leaves at once
    w.runFor(0.45f);
    EXPECT_EQ(game::BulletGenrator::mb_ulletCount, 3);  // then one every 0.2 s
    hub->StopShooting();
    EXPECT_EQ(flying(true), 3);  // what is in the air stays there
    w.runFor(1);
    EXPECT_EQ(game::BulletGenrator::mb_ulletCount, 3);
    EXPECT_FALSE(hub->CanShoot);
}

TEST_F(ProjectileTest, SteersForHalfASecondThenFliesStraight) {
    game::BulletGenrator& point = shootPoint({0, 5, -200});
    rexo::GameObject& aim = w.make("Aim");
    aim.transform().setPosition({30, 5, -200});
    point.TargetPos = &aim.transform();
    w.step();
    point.shootBullet(nullptr);
    MyBullet& shot = dinoShot(0);
    w.runFor(0.1f);
    EXPECT_GT(shot.transform().position().x, 5.0f);  // turned towards its target
    w.runFor(0.5f);
    EXPECT_FALSE(shot._islookat);
    aim.transform().setPosition({0, 5, -400});
    Vec3 heading = shot.transform().forward();
    w.runFor(0.2f);
    EXPECT_LT(Vec3::distance(shot.transform().forward(), heading), 1e-4f);
}

TEST_F(ProjectileTest, AProjectileThatHitsNothingIsRecycledAt350Units) {
    MyBullet& shot = fire(0, {0, 40, -100});  // above everything
    w.runFor(1.7f);
    EXPECT_TRUE(shot.gameObject().activeSelf());
    w.runFor(0.1f);
    EXPECT_FALSE(shot.gameObject().activeSelf());
    EXPECT_EQ(shot.dist, 0);
    EXPECT_EQ(shot.transform().localPosition(), Vec3{});
    EXPECT_FALSE(shot.ExploPtcl->activeSelf());
}

// Who a projectile hurts, by the tag of what it meets: the tank tags and "Soldier" exactly, the others by
// containing the kind's name. A tag that does not match is scored as a touch of the dinosaur's body.
TEST_F(ProjectileTest, HitsAreDealtByTag) {
    struct Case {
        std::string tag;
        enum { Tank, Robot, Soldier } kind;
        float lost;  // health the hit takes
    };
    const Case cases[] = {
        {"militarytanker", Case::Tank, 10}, {"wallstatue", Case::Tank, 10}, {"MailBox", Case::Tank, 10},
        {"militarytanker2", Case::Tank, 0}, {"BigRobot", Case::Robot, 1},   {"Robot", Case::Robot, 1},
        {"Soldier", Case::Soldier, 10},     {"Soldiers", Case::Soldier, 0},
    };
    std::vector<std::function<float()>> health;
    int lane = 0;
    for (const Case& c : cases) {
        Vec3 at{lane * 12.0f - 40, 0, 0};
        switch (c.kind) {
            case Case::Tank: {
                game::TanksAi& t = tank(at, c.tag);
                health.push_back([&t] { return t.TankMainHealth - t.TankHealth; });
                break;
            }
            case Case::Robot: {
                game::Robot_AI& r = robot(at);
                r.gameObject().setTag(c.tag);
                health.push_back([&r] { return r.TankMainHealth - r.TankHealth; });
                break;
            }
            case Case::Soldier: {
                game::SoldierController& s = soldier(at);
                s.gameObject().setTag(c.tag);
                health.push_back([&s] { return s.MainHealth - s.personHealth; });
                break;
            }
        }
        fire(lane, at + Vec3{0, 1, -60});
        ++lane;
    }
    w.runFor(0.5f);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_FLOAT_EQ(health[i](), cases[i].lost) << cases[i].tag;
        EXPECT_FALSE(armyShot(static_cast<int>(i)).canMove) << cases[i].tag;  // every one hit something
    }
}

TEST_F(ProjectileTest, ABarrelBurstByAProjectileDoesNotHurtTheDinosaur) {
    rexo::GameObject& barrel = wall({0, 1, 0}, {1, 2, 1}, "Hydrant");
    barrel.addComponent<game::BarrelBlast>();
    float before = dinoHealth();
    fire(0, {0, 1, -50});
    w.runFor(0.6f);
    EXPECT_EQ(barrel.tag(), "SecondHit");
    EXPECT_FALSE(barrel.activeSelf());
    EXPECT_EQ(dinoHealth(), before);  // the projectile is on layer 15
}

TEST_F(ProjectileTest, ShotsDoNotTunnelThroughThinWallsOrSmallTargets) {
    // Phases of the 4-unit steps: each lane's target sits a little further on.
    std::vector<game::SoldierController*> soldiers;
    for (int lane = 0; lane < 4; ++lane) {
        Vec3 at{lane * 10.0f - 20, 0, 20.0f + lane * 1.1f};
        if (lane < 2)
            wall(at + Vec3{0, 1, 0}, {3, 3, 0.5f}, "Wall");
        else
            soldiers.push_back(&soldier(at));
        fire(lane, {at.x, 1, -40});
    }
    w.runFor(0.6f);
    for (int lane = 0; lane < 4; ++lane) EXPECT_FALSE(armyShot(lane).canMove) << lane;
    for (game::SoldierController* s : soldiers) EXPECT_FLOAT_EQ(s->personHealth, 90);
}

TEST_F(ProjectileTest, AMovingTankIsHitAtFullSpeed) {
    // A tank crossing the line of fire at its full speed, hit by a real flight through the physics world.
    game::TanksAi& t = tank({-40, 0, 0}, "militarytanker", 12);
    w.runFor(0.1f);
    ASSERT_TRUE(t.m_agent->setDestination({60, 0, 0}));
    w.runFor(2.0f);
    ASSERT_GT(t.m_agent->velocity().length(), 10.0f);
    // It is at about x = -16 now and will pass x = 0 in about 1.3 s; the shot needs 0.5 s for 100 units.
    Vec3 now = t.transform().position();
    float lead = -now.x / t.m_agent->velocity().x - 0.5f;
    w.runFor(lead);
    fire(0, {0, 1, -100});
    w.runFor(0.6f);
    EXPECT_FLOAT_EQ(t.TankHealth, 90);
    EXPECT_TRUE(armyShot(0).ExploPtcl->activeSelf());
}

TEST_F(ProjectileTest, ARelaunchedProjectileHitsAgainWhereItJustHit) {
    game::TanksAi& t = tank({0, 0, 0});
    MyBullet& shot = fire(0, {0, 1, -20});
    w.runFor(0.2f);
    ASSERT_EQ(t.TankHealth, 90);
    ASSERT_TRUE(shot.gameObject().activeSelf());  // showing its impact, touching the tank
    fire(0, {0, 1, -20});
    w.runFor(0.2f);
    EXPECT_EQ(t.TankHealth, 80);
    w.runFor(0.6f);
    EXPECT_FALSE(shot.gameObject().activeSelf());  // recycled 0.5 s after the second hit, not the first
}

}  // namespace
}  // namespace army
