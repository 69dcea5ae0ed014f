// Rival dinosaurs, animals, people walking to and fro, the people spawner and the walk gait.
#include "engine/anim/animator.h"
#include "engine/anim/clip_player.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/army/army_fixture.h"
#include "game/art/People.h"
#include "game/level/CityTaskScript.h"
#include "game/level/DinoCollider.h"
#include "game/level/Dino_Obj.h"
#include "game/level/PlayArea.h"
#include "game/opponents/AttackDino.h"
#include "game/opponents/LevelInfo.h"
#include "game/opponents/NaviMeshManager.h"
#include "game/opponents/PeopleRunning.h"
#include "game/opponents/RoamAnim1.h"

namespace army {
namespace {

using game::AttackDino;
using rexo::GameObject;
using rexo::Vec3;

// Builds rivals complete enough to walk, bite and die. The tests drive them by moving the dinosaur
// and by running time, and the animal tests further down reuse the same base.
class LivingTest : public ArmyTest {
  protected:
    AttackDino& rival(Vec3 at, float health = 40) {
        GameObject& root = w.make("AttackDino");
        root.setTag("AttackDino");
        root.transform().setPosition(at);
        root.addComponent<rexo::BoxCollider>().setSize({3, 4, 6});
        auto& agent = root.addComponent<rexo::NavMeshAgent>();
        agent.speed = 5;
        // Ten times the speed, so full speed is reached in about 0.1 s and distances can be
        // estimated as 5 units per second.
        agent.acceleration = 50;
        root.addComponent<rexo::Animator>();
        auto& r = root.addComponent<AttackDino>();
        r.mf_MainHealth = health;
        // The bar sits under a holder because death hides the holder, not the bar alone; the
        // parent link is part of what the tests check.
        GameObject& holder = w.make("HealthBar", &root.transform());
        r.mg_HealthObj = &w.make("HealthObj", &holder.transform());
        r.mg_EnemyPoint = &w.make("EnemyPoint", &root.transform());
        return r;
    }
    static float z(const AttackDino& r) { return r.transform().position().z; }
};

TEST_F(LivingTest, ARivalWalksToTheDinosaurAttacksWithinFortyAndKeepsGoingWhenLeftBehind) {
    AttackDino& r = rival({0, 0, 0});
    AttackDino& other = rival({20, 0, 0});
    other.m_DinoBehavior = AttackDino::e_DinoBehavior::AttackOthers;
    placeDino({0, 0, 100});
    w.runFor(2);
    EXPECT_EQ(r.m_AnimState, AttackDino::e_AnimState::Walk);
    // Two seconds at speed 5 cover at most 10 units, so more than 5 shows steady walking and
    // leaves room for the start.
    EXPECT_GT(z(r), 5);
    EXPECT_EQ(other.m_AnimState, AttackDino::e_AnimState::Idle);
    EXPECT_NEAR(z(other), 0, 0.01f);  // an AttackOthers rival never moves by itself

    // Left behind: it walks on to where it last saw the dinosaur, in its last state.
    placeDino({0, 0, 240});
    // By now the dinosaur is about 230 units ahead. Three more seconds give up to 15 units, hence
    // the margin of 10 below.
    const float before = z(r);
    w.runFor(3);
    EXPECT_EQ(r.m_AnimState, AttackDino::e_AnimState::Walk);
    EXPECT_GT(z(r), before + 10);

    placeDino({0, 0, 100});
    // The rival is near z = 25 and attacks from 40 units away, at z = 60. Those 35 units take
    // about 7 s, so 8 s leaves a second to spare.
    w.runFor(8);
    EXPECT_EQ(r.m_AnimState, AttackDino::e_AnimState::Attack);
    EXPECT_TRUE(r._isReached);
    EXPECT_LE(rexo::Vec3::distance(r.transform().position(), {0, 0, 100}), 40.5f);
    const float stopped = z(r);
    w.runFor(1);
    EXPECT_NEAR(z(r), stopped, 0.3f);  // it stands and bites
}

TEST_F(LivingTest, TheBiteCostsFifteenWhereverTheDinosaurIsAndNothingOnceTheLevelIsOver) {
    AttackDino& r = rival({0, 0, 0});
    w.step();
    placeDino({0, 0, 500});  // moved away since the attack began
    // The bite does not measure the distance again: at 500 units it still takes 15, from 100 to
    // 85.
    r.DamgetoPlayer();
    EXPECT_FLOAT_EQ(dinoHealth(), 85);
    // Delivered by method name, as a clip event is, so renaming DamgetoPlayer would cut the link
    // without a compile error here.
    EXPECT_TRUE(r.gameObject().sendMessage("DamgetoPlayer"));  // the attack clip's event
    EXPECT_FLOAT_EQ(dinoHealth(), 70);
    game::PlayArea::IsIn_missionComplete = true;
    r.DamgetoPlayer();
    EXPECT_FLOAT_EQ(dinoHealth(), 70);
}

// Each hit takes one point, although 2 is passed. Health 40 therefore needs 40 hits, and 2.5 needs
// three, because 0.5 is left after the second.
TEST_F(LivingTest, ARivalDiesAfterTheWholeNumberOfHitsNotBelowItsHealthAndCountsOnce) {
    struct Case {
        float health;
        int hits;
    };
    for (Case c : {Case{40, 40}, Case{2.5f, 3}}) {
        // The counter is static and would otherwise carry the first case's kill into the second.
        game::DinoCollider::Count_AttackDinos = 0;
        AttackDino& r = rival({0, 0, 0}, c.health);
        rexo::Ref<GameObject> obj(&r.gameObject());
        w.step();
        // Stops one hit short, so the rival must still be alive and carry its own tag at the next
        // check.
        for (int hit = 1; hit < c.hits; ++hit) r.ApplyDamage(2);
        EXPECT_TRUE(r.compareTag("AttackDino")) << c.health;
        r.ApplyDamage(2);
        EXPECT_TRUE(r.compareTag("SecondHit")) << c.health;
        EXPECT_EQ(r.gameObject().layer(), 15);
        EXPECT_EQ(r.m_AnimState, AttackDino::e_AnimState::Died);
        EXPECT_FALSE(r.mg_EnemyPoint->activeSelf());
        EXPECT_FALSE(r.mg_HealthObj->transform().parent()->gameObject().activeSelf());
        // A hit on the dead rival must not raise the counter again; it stays at 1 while the body
        // waits to be removed.
        r.ApplyDamage(2);
        EXPECT_EQ(game::DinoCollider::Count_AttackDinos, 1) << c.health;
        w.runFor(3.1f);
        EXPECT_FALSE(obj) << c.health;  // removed 3 s after its death
    }
}

TEST_F(LivingTest, AnAttackingRivalWearsTheLevelObjectDownTenASecond) {
    GameObject& level = w.make("CityLevel_1");
    auto& info = level.addComponent<game::LevelInfo>();
    AttackDino& r = rival({0, 0, 0});
    w.step();
    r.scr_LvlInfo = &info;
    // The odd 0.05 s keeps the later check away from a whole second, where a damage tick could
    // fall on either side.
    w.runFor(2.05f);
    EXPECT_FLOAT_EQ(info.mf_Health, 100);  // not attacking yet
    r.m_DinoBehavior = AttackDino::e_DinoBehavior::AttackOthers;
    // The state is set by hand, so no target has to be reached first. Three seconds at 10 each
    // then take the level object from 100 to 70.
    r.m_AnimState = AttackDino::e_AnimState::Attack;
    w.runFor(3);
    EXPECT_FLOAT_EQ(info.mf_Health, 70);
}

class AnimalTest : public LivingTest {
  protected:
    // The order of the children matters: the living body is child 0 and the dead one is child 1,
    // and the test reads them by index.
    game::RoamAnim1& animal(Vec3 at) {
        GameObject& go = w.make("Stag");
        go.setTag("Stag");
        go.transform().setPosition(at);
        w.make("Alive", &go.transform());
        w.make("Dead", &go.transform(), false);
        go.addComponent<rexo::ClipPlayer>();
        auto& a = go.addComponent<game::RoamAnim1>();
        a.Animal1 = &go;
        a.Animal1Speed = 3;
        return a;
    }
};

TEST_F(AnimalTest, AnAnimalMovesOnlyNearTheDinosaurAndDiesEatenOrBumped) {
    game::RoamAnim1& far = animal({0, 0, 0});
    placeDino({0, 0, 200});
    w.runFor(1);
    EXPECT_NEAR(far.transform().position().z, 0, 0.01f);
    placeDino({0, 0, 40});
    w.runFor(1);
    // One second at speed 3 gives about 3 units. The distance is taken from the origin because the
    // animal may head in any direction.
    EXPECT_GT(rexo::Vec3::distance(far.transform().position(), {}), 2.5f);

    struct Case {
        bool eaten;
    };
    dino->gameObject().setTag("Dinos");
    // Both ways of dying set Is_Died and stop the animal, but only being eaten swaps the living
    // body for the dead one. A bumped animal keeps its living body on show.
    for (Case c : {Case{true}, Case{false}}) {
        game::RoamAnim1& a = animal({50, 0, 0});
        w.step();
        if (c.eaten) {
            a.CallDied();
        } else {
            // The contact is made by hand with the dinosaur as the other object, so no real
            // collision has to be arranged.
            rexo::Collision bump{
                dino->gameObject(), *dino->getComponent<rexo::BoxCollider>(), nullptr, {}, {}, {}};
            static_cast<rexo::Behaviour&>(a).OnCollisionEnter(bump);
        }
        const Vec3 at = a.transform().position();
        w.runFor(0.5f);
        EXPECT_TRUE(a.Is_Died) << c.eaten;
        EXPECT_EQ(a.transform().position(), at) << c.eaten;  // stops at once
        EXPECT_EQ(a.transform().child(0)->gameObject().activeSelf(), !c.eaten) << c.eaten;
        EXPECT_EQ(a.transform().child(1)->gameObject().activeSelf(), c.eaten) << c.eaten;
    }
}

TEST_F(LivingTest, APersonWalksForwardThirtySecondsThenBackTenWithTheWalkOnlyWhileMoving) {
    GameObject& person = w.make("Person");
    person.addComponent<rexo::Animator>().setController(game::art::PersonAnimator());
    auto& walk = person.addComponent<game::PeopleRunning>();
    person.transform().setRotation(rexo::Quat::euler(0, 30, 0));
    person.addComponent<game::WalkGait>();
    w.runFor(29.9f);
    // The walk covers 2 units per second, so 29.9 s give 59.8. The run stops just before the turn
    // at 30 s, and the next 0.2 s cross it.
    EXPECT_NEAR(rexo::Vec3::distance(person.transform().position(), {}), 59.8f, 0.3f);
    EXPECT_TRUE(person.getComponent<rexo::Animator>()->isInState("Walk"));
    w.runFor(0.2f);
    EXPECT_TRUE(walk.Is_MoveBack);
    // The yaw is mirrored, not turned by half a circle: 30 becomes -30, which reads as 330.
    EXPECT_NEAR(person.transform().eulerAngles().y, 330, 0.5f);
    // The total is now 40.1 s, just past the 30 s forward and the 10 s back.
    w.runFor(10);
    EXPECT_TRUE(walk.Is_MoveFront);

    // Only the walking component is off. WalkGait still runs and must notice by itself that the
    // person no longer moves.
    walk.setEnabled(false);  // hit by the dinosaur: it stands
    w.runFor(1);
    EXPECT_TRUE(person.getComponent<rexo::Animator>()->isInState("Stand"));
}

TEST_F(LivingTest, TheSpawnerVisitsOneSlotEveryTenSecondsAndSkipsAPersonStillThere) {
    GameObject& spawner = w.make("PeopleSpawner");
    spawner.transform().setPosition({10, 0, 10});
    for (int k = 0; k < 8; ++k) {
        // Slot 1 alone starts inactive and so is free to fill. The offset of 5 is a marker: a
        // person left alone keeps it, while one put back by the spawner returns to local zero.
        GameObject& p = w.make("Person", &spawner.transform(), k != 1);
        p.transform().setLocalPosition({5, 0, 0});
    }
    auto& gen = spawner.addComponent<game::generatepeople>();
    w.step();
    EXPECT_EQ(gen._count, 1);  // slot 0 was visited at once; its person is still there
    EXPECT_EQ(spawner.transform().child(0)->localPosition(), (Vec3{5, 0, 0}));
    // The second visit comes about 2 s after the start, and later ones follow ten seconds apart.
    w.runFor(2.05f);
    EXPECT_EQ(gen._count, 2);
    EXPECT_TRUE(spawner.transform().child(1)->gameObject().activeSelf());
    EXPECT_EQ(spawner.transform().child(1)->localPosition(), (Vec3{}));
    // Visits at about 12, 22, 32, 42, 52 and 62 s raise the count from 2 to 8. The count has then
    // passed the last slot, so the visit at 72 s starts again from slot 0 and leaves it at 1.
    w.runFor(60);
    EXPECT_EQ(gen._count, 8);
    w.runFor(10);
    EXPECT_EQ(gen._count, 1);  // wrapped to slot 0, then on
}

TEST_F(LivingTest, WanderersPickAMeshPointNearbyOrAWayPointEveryTenSeconds) {
    // The fixture's mesh is all area 1 (sidewalk): a person finds a point near it; far off the mesh there is
    // none, and the destination is the origin.
    GameObject& person = w.make("Person");
    person.transform().setPosition({100, 0, 100});
    auto& walker = person.addComponent<game::NaviMeshManager>();
    const Vec3 near = walker.RandomNavmeshLocation(15);
    // The accepted distance is twice the radius passed in.
    EXPECT_LE(rexo::Vec3::distance(near, {100, 0, 100}), 30.0f);
    EXPECT_NE(near, (Vec3{}));
    person.transform().setPosition({1000, 0, 1000});
    EXPECT_EQ(walker.RandomNavmeshLocation(15), (Vec3{}));

    GameObject& points = w.make("VehiclePoints");
    for (int k = 0; k < 14; ++k)
        w.make("Point", &points.transform()).transform().setPosition({k * 10.0f, 0, 50});
    GameObject& car = w.make("Car");
    auto& agent = car.addComponent<rexo::NavMeshAgent>();
    agent.speed = 10;
    auto& drive = car.addComponent<game::NaviMeshManager>();
    // With this off, the component drives between the children of RefPontObj and does not look for
    // a random point on the mesh.
    drive.isHumann = false;
    drive.RefPontObj = &points;
    w.runFor(1.1f);
    // Must be an ASSERT, since the next line dereferences the goal.
    ASSERT_TRUE(drive.goal);
    EXPECT_EQ(drive.goal->transform().parent(), &points.transform());
    const Vec3 start = car.transform().position();
    w.runFor(2);
    // Two seconds at speed 10 allow up to 20 units; 5 leaves room for speeding up and turning.
    EXPECT_GT(rexo::Vec3::distance(car.transform().position(), start), 5.0f);
}

TEST_F(LivingTest, AWanderingPersonRunsFromTheNearDinosaurAndWalksOnOnceSafe) {
    GameObject& person = w.make("Person");
    person.addComponent<rexo::Animator>().setController(game::art::PersonAnimator());
    auto& agent = person.addComponent<rexo::NavMeshAgent>();
    // The walking speed, which fleeing replaces with kRunSpeed. It must come back once the
    // dinosaur is far away, so the flee code has to remember it.
    agent.speed = 1.6f;
    agent.acceleration = 20;
    person.addComponent<game::WalkGait>();
    auto& flee = person.addComponent<game::PeopleFlee>();
    placeDino({0, 0, -30});
    // The dinosaur stands 30 units behind on the z axis, so fleeing means a growing z.
    w.runFor(2.5f);
    EXPECT_TRUE(flee.fleeing);
    EXPECT_FLOAT_EQ(agent.speed, game::PeopleFlee::kRunSpeed);
    EXPECT_GT(person.transform().position().z, 3);  // away from the dinosaur
    EXPECT_TRUE(person.getComponent<rexo::Animator>()->isInState("Run"));

    placeDino({0, 0, -200});
    // A little over a second is enough for the component to notice that the dinosaur has gone.
    w.runFor(1.1f);
    EXPECT_FALSE(flee.fleeing);
    EXPECT_FLOAT_EQ(agent.speed, 1.6f);

    // A person stopped by the dinosaur's hit (agent off) stays where it is.
    agent.setEnabled(false);
    // Only 10 units away, closer than the 30 that made the person run before, so it is the
    // disabled agent that keeps fleeing false.
    placeDino(person.transform().position() - Vec3{0, 0, 10});
    w.runFor(1.1f);
    EXPECT_FALSE(flee.fleeing);
}

}  // namespace
}  // namespace army
