// Tanks, rocket launchers, statues and robots: start rules, schedules, the visibility ray, damage and death.
#include "army_fixture.h"
#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/rigidbody.h"
#include "game/level/CityTaskScript.h"
#include "game/level/DinoCollider.h"
#include "game/level/Dino_Obj.h"
#include "game/level/GameTimerHandler.h"
#include "game/level/PlayArea.h"
#include "game/opponents/Robot_AI.h"
#include "game/opponents/TanksAi.h"

namespace army {
namespace {

using game::TanksAi;
using rexo::Vec3;

class TankTest : public ArmyTest {
  protected:
    // Shots fired so far (each takes the next projectile).
    static int shots(const game::ArmouredUnit& u) { return u.BulletCount; }
};

TEST_F(TankTest, AnAutoStartedTankTheDinosaurApproachesRunsTwoSchedules) {
    TanksAi& once = tank({-20, 0, 0});
    TanksAi& twice = tank({20, 0, 0});
    twice.AutoStart = true;
    for (TanksAi* t : {&once, &twice}) t->IsFixedPostion = false, t->Istanker = false;  // stand still
    w.runFor(1.5f);  // the automatic start has run
    placeDino({0, 0, 60});
    w.runFor(0.1f);
    for (TanksAi* t : {&once, &twice}) t->DinoVisible = true, t->NeedRotation = false, t->HasGun = true;
    // Keep both seeing the dinosaur: nothing blocks a muzzle ray pointing up.
    for (TanksAi* t : {&once, &twice}) t->firepoint->transform().setRotation(rexo::Quat::euler(-90, 0, 0));
    w.runFor(6.0f);
    EXPECT_EQ(shots(once), 3);   // 0.2, 2.2, 4.2
    EXPECT_EQ(shots(twice), 6);  // and as many again from the automatic start
}

TEST_F(TankTest, TheDistanceStartIsUsedUpBeforeTheLevelRuns) {
    area->Is_GameStarted = false;
    TanksAi& waiting = tank({0, 0, 0});
    TanksAi& automatic = tank({10, 0, 0});
    automatic.AutoStart = true;
    placeDino({0, 0, 50});
    w.runFor(1);
    EXPECT_TRUE(waiting.StartedFollowing);
    EXPECT_FALSE(waiting.CanFollow);
    area->Is_GameStarted = true;
    w.runFor(2);
    EXPECT_FALSE(waiting.CanFollow);  // it never starts now
    EXPECT_FALSE(automatic.runOnce);
    // The automatic start ran before the level did, too: it is used up the same way.
    EXPECT_FALSE(automatic.CanFollow);
}

TEST_F(TankTest, VisibilityFollowsTheMuzzleRayAndIsKeptWhenItHitsNothing) {
    TanksAi& t = tank({0, 0, 0});
    t.IsFixedPostion = true;
    placeDino({0, 0, 60});
    w.runFor(1.5f);
    ASSERT_TRUE(t.CanFollow);
    EXPECT_TRUE(t.DinoVisible);  // the pivot turned the cannon onto the dinosaur
    int fired = shots(t);
    EXPECT_GE(fired, 1);
    t.NeedRotation = false;
    t.RefPoint->transform().setRotation(rexo::Quat::euler(-80, 0, 0));  // aiming into the sky
    w.runFor(0.5f);
    EXPECT_TRUE(t.DinoVisible);
    rexo::GameObject& house = wall({0, 5, 20}, {20, 10, 2});
    t.NeedRotation = true;
    w.step();
    EXPECT_FALSE(t.DinoVisible);
    w.runFor(4.5f);
    EXPECT_EQ(shots(t), fired);  // no shot while it does not see the dinosaur
    house.setActive(false);
}

TEST_F(TankTest, RocketLaunchersAndRobotsFireWithoutLooking) {
    TanksAi& launcher = tank({0, 0, 0});
    launcher.IsRocketLauncher = true;
    launcher.Istanker = false;
    game::Robot_AI& r = robot({30, 0, 0});
    wall({15, 5, 30}, {60, 10, 2});  // between them and the dinosaur
    placeDino({0, 0, 60});
    float before = dinoHealth();
    w.runFor(3.8f);
    EXPECT_EQ(shots(launcher), 2);  // 0.2 and 3.2
    EXPECT_EQ(shots(r), 2);
    EXPECT_FLOAT_EQ(dinoHealth(), before - 2 * 2 - 2 * 10);  // each shot hurts 0.5 s later, wherever it went
    EXPECT_FLOAT_EQ(r.m_Animator->getFloat("Forwards"), 1);
}

TEST_F(TankTest, NoFireOrHurtWhileAMissionCompletePopUpIsUpOrTheLevelIsFailed) {
    for (int hold = 0; hold < 2; ++hold) {
        game::Robot_AI& r = robot({hold * 20.0f, 0, 0});
        placeDino({0, 0, 60});
        w.runFor(0.3f);
        ASSERT_EQ(shots(r), 1);
        float before = dinoHealth();
        if (hold == 0)
            game::PlayArea::IsIn_missionComplete = true;
        else
            timer->Is_LevelFail = true;
        w.runFor(3.5f);
        EXPECT_EQ(shots(r), 1) << hold;
        EXPECT_EQ(dinoHealth(), before) << hold;  // the hit in flight is dropped too
        game::PlayArea::IsIn_missionComplete = false;
        timer->Is_LevelFail = false;
        r.gameObject().setActive(false);
    }
}

TEST_F(TankTest, DeathCountsKnocksAwayTowardsMinusXAndThrowsParts) {
    task->Count_Tanker = 1;
    task->TargetCount = 1;
    TanksAi& t = tank({0, 0, 0});
    rexo::GameObject& piece = w.make("Piece", &t.transform());
    auto& pieceBody = piece.addComponent<rexo::Rigidbody>();
    pieceBody.setKinematic(true);
    t.ChildObjectForBlast.push_back(&pieceBody);
    w.step();
    int score = body->ScoreInGame;
    for (int i = 0; i < 10; ++i) t.RecieveDamage(0);  // 10 hits of the dinosaur's 10
    EXPECT_TRUE(t.IsBlasted);
    EXPECT_EQ(game::DinoCollider::Count_Tanker, 1);
    EXPECT_EQ(body->ScoreInGame, score + 25);
    EXPECT_EQ(task->TargetCountDone, 1);
    EXPECT_EQ(t.gameObject().tag(), "SecondHit");
    EXPECT_EQ(t.gameObject().layer(), 15);
    EXPECT_FALSE(t.HealthObj->activeSelf());
    EXPECT_FALSE(t.DestroyObj->activeSelf());
    EXPECT_FALSE(t.BlastEffect->activeSelf());  // a tank switches it off again at the end of its count
    EXPECT_FALSE(t.m_agent->isActiveAndEnabled());
    EXPECT_FALSE(pieceBody.isKinematic());
    w.runFor(0.1f);
    auto* knocked = t.gameObject().getComponent<rexo::Rigidbody>();
    ASSERT_TRUE(knocked);
    EXPECT_LT(knocked->velocity().x, 0);  // -x, whatever way the dinosaur faces
    w.runFor(3);
    EXPECT_FALSE(t.gameObject().getComponent<rexo::Rigidbody>());  // the body goes after 3 s
}

TEST_F(TankTest, KillsByKindBeyondTheTargetAndWithoutAPush) {
    // The kill count step by tag: counter, score, and the mission only up to its target.
    struct Case {
        std::string tag;
        int* counter;
        int score;
        int force;
        std::string tagAfter;
    };
    const Case cases[] = {
        {"militarytanker", &game::DinoCollider::Count_Tanker, 25, 50, "SecondHit"},
        {"militarytanker", &game::DinoCollider::Count_Tanker, 25, 0, "Finish"},
        {"wallstatue", &game::DinoCollider::Count_Statue, 50, -5, "Finish"},
        {"MailBox", &game::DinoCollider::Count_Boats, 70, 50, "SecondHit"},
    };
    task->Count_Tanker = 1;
    task->Count_Statue = 1;
    task->TargetCount = 2;
    for (const Case& c : cases) {
        TanksAi& t = tank({0, 0, 0}, c.tag);
        t.force_obj = c.force;
        t.TankMainHealth = 1;
        w.step();
        int before = *c.counter, score = body->ScoreInGame;
        t.RecieveDamage(5);
        EXPECT_EQ(*c.counter, before + 1) << c.tag;
        EXPECT_EQ(body->ScoreInGame, score + c.score) << c.tag;
        EXPECT_EQ(t.gameObject().tag(), c.tagAfter) << c.tag << c.force;
        EXPECT_EQ(t.gameObject().getComponent<rexo::Rigidbody>() != nullptr, c.force > 0) << c.tag << c.force;
        t.gameObject().setActive(false);
    }
    EXPECT_EQ(game::DinoCollider::Count_Tanker, 2);
    EXPECT_EQ(task->TargetCountDone, 2);  // the second tank was beyond the target; mail boxes count nothing
}

TEST_F(TankTest, KillingTheUnitWithANextMissionEndsTheMission) {
    task->Count_Tanker = 3;
    task->TargetCount = 3;
    TanksAi& t = tank({0, 0, 0});
    rexo::GameObject& next = w.make("NextMission", nullptr, false);
    t.Nextmission = &next;
    t.TankMainHealth = 1;
    w.step();
    t.RecieveDamage(0);
    EXPECT_TRUE(game::PlayArea::IsIn_missionComplete);
    EXPECT_TRUE(next.activeSelf());
}

TEST_F(TankTest, ARobotFallsWithItsDeadTrigger) {
    game::Robot_AI& r = robot({0, 0, 0});
    w.step();
    for (int i = 0; i < 99; ++i) r.RecieveDamage(1);
    EXPECT_FALSE(r.IsBlasted);
    r.RecieveDamage(1);
    EXPECT_TRUE(r.IsBlasted);
    EXPECT_EQ(game::DinoCollider::Count_Robots, 1);
    EXPECT_TRUE(r.m_Animator->isTriggerSet("Dead2"));
    EXPECT_FALSE(r.HealthObj->transform().parent()->gameObject().activeSelf());
}

TEST_F(TankTest, TanksChaseAndTurnTheirTurretAndCannonTowardsTheDinosaur) {
    TanksAi& t = tank({0, 0, 0});
    placeDino({60, 0, 60});
    w.runFor(3);
    EXPECT_TRUE(t.CanFollow);
    EXPECT_GT(t.transform().position().x, 5);  // driving towards it
    Vec3 aim = (t.firepoint->transform().forward());
    Vec3 to = (dino->transform().position() - t.firepoint->transform().position()).normalized();
    EXPECT_GT(Vec3::dot(aim, to), 0.99f);
}

}  // namespace
}  // namespace army
