// One contact with each tag: the points it scores, the tag it leaves, and what else it does.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/waypoint_mover.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "game/common/Layers.h"
#include "game/level/Dino_Obj.h"
#include "game/level/smash_fixture.h"
#include "game/opponents/NaviMeshManager.h"
#include "game/opponents/PeopleRunning.h"
#include "game/opponents/RoamAnim1.h"
#include "game/opponents/SoldierController.h"

namespace smash {
namespace {

using game::DinoCollider;

// One row of the table: the prop's tag and the kind of checker go in, the remaining fields are
// what must hold after a single CollionChecker call and one world step.
struct OneContact {
    const char* tag;
    bool byProjectile;  // the checker is on layer 15
    // Points for the contact itself; the test adds the 50 for a soldier's death on top.
    int points;
    const char* tagAfter;
    bool pushed;  // left with a rigid body
    bool active;  // still switched on
    int markers;
};

// Soldiers score 10 for the trampling and 50 for the death that it causes (credited to the projectile, the
// collider created last). Hydrants, once burst, are knocked by the "SecondHit" rule in the same contact.
const std::vector<OneContact> kOneContact = {
    {"breath", false, 0, "breath", false, false, 0},
    {"breath", true, 0, "breath", false, true, 0},
    {"Hydrant", false, 10, "SecondHit", true, true, 1},
    {"Soldier", false, 10, "SecondHit", true, true, 2},
    {"WoodFench", false, 2, "SecondHit", true, true, 1},
    {"StreetLight", false, 10, "SecondHit", true, true, 1},
    {"Tree_Palm", false, 5, "SecondHit", true, true, 2},
    {"Tree_Big", false, 7, "SecondHit", true, true, 1},
    {"Tree_Tall", false, 8, "SecondHit", true, true, 1},
    {"Tree_Fat", false, 2, "SecondHit", true, true, 1},
    {"Home_Container", false, 50, "SecondHit", true, true, 1},
    {"Dumpster", false, 60, "Finish", false, true, 1},
    {"GarbageCan", false, 3, "SecondHit", true, true, 0},
    {"GarbageBag", false, 3, "SecondHit", true, true, 0},
    {"Electric_Boxes", false, 0, "Electric_Boxes", false, true, 0},
    {"Electric_Boxes", true, 35, "SecondHit", true, true, 1},
    {"RoadBarrier", false, 3, "SecondHit", true, true, 0},
    {"Chair_Wood", false, 3, "SecondHit", true, true, 0},
    {"Bench", false, 4, "SecondHit", true, true, 0},
    {"Box_Paper", false, 3, "SecondHit", true, true, 0},
    {"Fench_Iron", false, 5, "SecondHit", true, true, 0},
    {"House", false, 0, "SecondHit", true, true, 0},
    {"Vehicle", false, 30, "SecondHit", true, true, 1},
    {"boat", false, 30, "SecondHit", true, true, 1},
    {"schoolAsset", false, 30, "SecondHit", true, true, 1},
    {"busstation", false, 60, "SecondHit", true, true, 1},
    {"OilTanker", false, 0, "OilTanker", false, true, 0},
    {"OilTanker", true, 60, "SecondHit", true, true, 1},
    {"Fan", false, 50, "SecondHit", true, true, 1},
    {"People", false, 50, "SecondHit", true, false, 1},
    {"Stag", false, 50, "SecondHit", true, true, 1},
    {"Zebra", false, 50, "SecondHit", true, true, 1},
    {"Sheep", false, 50, "SecondHit", true, true, 1},
    {"DinoChild2", false, 200, "SecondHit", true, true, 1},
    {"DinoChild1", false, 150, "SecondHit", true, true, 1},
    {"Bear", false, 150, "SecondHit", true, true, 1},
    {"Cow", false, 100, "SecondHit", true, true, 1},
    {"SecondHit", false, 0, "SecondHit", true, true, 0},
    {"Untagged", false, 0, "Untagged", false, true, 0},
};

// Each row of the table runs on a new fixture object, so a prop retagged by one row is not met by
// the next.
class OneContactTest : public SmashTest, public ::testing::WithParamInterface<OneContact> {};

TEST_P(OneContactTest, ScoresAndRetags) {
    const OneContact& c = GetParam();
    // A new object starts out as "Untagged", so that row uses a plain one instead of a fixture
    // prop. Wrapping the literal in std::string makes this compare text and not pointers.
    rexo::GameObject& obj = c.tag == std::string("Untagged") ? w.make("plain") : prop(c.tag);
    DinoCollider& checker = c.byProjectile ? *bullet : *body;
    // A soldier's death is credited to the bullet's collider even when the body did the trampling,
    // so its score is noted before the contact.
    const int creditedBefore = bullet->ScoreInGame;
    checker.CollionChecker(obj);
    w.step();

    // When the bullet is the checker, its gain is already in checker.ScoreInGame and adding it
    // here would count it twice. For the trampled soldier the body has 10 and the bullet gained
    // 50, which makes the expected 60.
    const int credited = &checker == bullet ? 0 : bullet->ScoreInGame - creditedBefore;
    EXPECT_EQ(checker.ScoreInGame + credited, c.points + (c.tag == std::string("Soldier") ? 50 : 0));
    EXPECT_EQ(obj.tag(), c.tagAfter);
    EXPECT_EQ(!isFree(obj), c.pushed);
    EXPECT_EQ(obj.activeSelf(), c.active);
    EXPECT_EQ(markerCount(), c.markers);
    // Whatever ends up "SecondHit" meets the last rule in the same contact and moves to the knocked layer.
    EXPECT_EQ(obj.layer() == game::kLayerKnocked, std::string(c.tagAfter) == "SecondHit");
}

// Test names within a suite must be unique. The tags breath, Electric_Boxes and OilTanker appear
// twice in the table, and the suffix keeps their projectile rows apart.
INSTANTIATE_TEST_SUITE_P(EveryTag, OneContactTest, ::testing::ValuesIn(kOneContact), [](const auto& info) {
    return std::string(info.param.tag) + (info.param.byProjectile ? "_Projectile" : "");
});

TEST_F(SmashTest, TouchedTwiceWithinThreeSecondsScoresOnce) {
    touch(*body, "Tree_Big");
    // One second later the tree still has the body from the first knock.
    w.runFor(1.0f);
    // The prop is still looked up by its original tag, although it now carries "SecondHit"; the
    // score stays at 7 and does not become 14.
    touch(*body, "Tree_Big");
    EXPECT_EQ(body->ScoreInGame, 7);
    EXPECT_EQ(prop("Tree_Big").tag(), "SecondHit");
}

TEST_F(SmashTest, SecondHitPushesAgainWithoutPointsOnceItsBodyIsGone) {
    touch(*body, "StreetLight");
    EXPECT_FALSE(isFree(prop("StreetLight")));
    // The extra 0.1 seconds carries the clock safely beyond the moment the body is removed.
    w.runFor(DinoCollider::kBodyLifetime + 0.1f);
    EXPECT_TRUE(isFree(prop("StreetLight")));

    // The tag is "SecondHit" by now, so this touch gives the light a new body but leaves the score
    // at the first 10.
    touch(*body, "StreetLight");
    EXPECT_EQ(body->ScoreInGame, 10);
    EXPECT_FALSE(isFree(prop("StreetLight")));
    EXPECT_EQ(prop("StreetLight").layer(), game::kLayerKnocked);
}

TEST_F(SmashTest, KnockedPropFliesAlongTheDinosaursMovementThenSettles) {
    rexo::GameObject& light = prop("StreetLight");
    const rexo::Vec3 start = light.transform().position();
    touch(*body, "StreetLight");
    w.runFor(0.5f);
    const rexo::Vec3 flown = light.transform().position() - start;
    // Movement is expected along x with hardly any drift in z; height is left out, as a knocked
    // prop may rise and fall.
    EXPECT_GT(flown.x, 2.0f);
    EXPECT_NEAR(flown.z, 0.0f, 0.5f);

    // Added to the half second above, this runs past the body's lifetime, after which physics no
    // longer moves the light.
    w.runFor(DinoCollider::kBodyLifetime);
    const rexo::Vec3 settled = light.transform().position();
    w.runFor(1.0f);
    // Exact equality is intended: without a body even a tiny drift would be wrong.
    EXPECT_EQ(light.transform().position(), settled);
    EXPECT_EQ(light.tag(), "SecondHit");
}

TEST_F(SmashTest, DumpsterIsDestroyedInPlace) {
    rexo::GameObject& dumpster = prop("Dumpster");
    const rexo::Vec3 start = dumpster.transform().position();
    touch(*body, "Dumpster");
    w.runFor(1.0f);
    // The tag is already "Finish", so the second touch adds nothing to the 60.
    touch(*body, "Dumpster");
    EXPECT_EQ(body->ScoreInGame, 60);
    EXPECT_EQ(dumpster.tag(), "Finish");
    // The dumpster never receives a body, so its position must be exactly unchanged.
    EXPECT_EQ(dumpster.transform().position(), start);
    // Child 0 ends switched on and child 1 off, the reverse of the eaten animals below.
    EXPECT_TRUE(dumpster.transform().child(0)->gameObject().activeSelf());
    EXPECT_FALSE(dumpster.transform().child(1)->gameObject().activeSelf());
}

TEST_F(SmashTest, GarbageCanAndBenchShowTheirPointsOnlyAtTheNextKnock) {
    rexo::Text& display = w.make("Damage").addComponent<rexo::Text>();
    body->Text_ScoreInGame = &display;
    touch(*body, "GarbageCan");
    EXPECT_EQ(body->ScoreInGame, 3);
    // The can's contact writes the display before adding its 3 points, so the text lags behind the
    // score.
    EXPECT_EQ(display.text, "Damage   0");
    touch(*body, "Bench");
    EXPECT_EQ(body->ScoreInGame, 7);
    // The bench does the same: the score goes from 3 to 7, while the text and the saved score get
    // the 3 from before.
    EXPECT_EQ(display.text, "Damage   3");
    EXPECT_EQ(rexo::Prefs::GetInt("LevelScoreF"), 3);
    touch(*body, "Tree_Fat");
    // The tree adds its 2 points first and then writes the text, so 7 + 2 = 9 shows at once and
    // the display catches up.
    EXPECT_EQ(display.text, "Damage   9");
}

TEST_F(SmashTest, BreathHealsUpToFullHealthAndIsUsedUp) {
    // At full health the breath heals nothing but is still used up.
    dino->DinoHealth = 100;
    touch(*body, "breath");
    EXPECT_EQ(dino->DinoHealth, 100);
    EXPECT_FALSE(prop("breath").activeSelf());

    prop("breath").setActive(true);
    dino->DinoHealth = 20;
    touch(*body, "breath");
    // The breath is worth 60 here: 20 + 60 = 80, below the limit of 100.
    EXPECT_EQ(dino->DinoHealth, 80);
}

TEST_F(SmashTest, HydrantBurstHurtsTheDinosaurUnlessAProjectileBurstIt) {
    touch(*bullet, "Hydrant");
    EXPECT_EQ(dino->DinoHealth, 100);
    w.runFor(0.3f);
    EXPECT_FALSE(prop("Hydrant").activeSelf());

    // Switching the hydrant on is not enough: its tag has become "SecondHit", which would not
    // burst again, so the tag is restored too.
    prop("Hydrant").setActive(true);
    prop("Hydrant").setTag("Hydrant");
    touch(*body, "Hydrant");
    // Burst by the body, the hydrant costs 25 health: 100 - 25 = 75.
    EXPECT_EQ(dino->DinoHealth, 75);
}

TEST_F(SmashTest, FreeSoldierTrampledCountsTwiceOneWithABodyOnlyOnce) {
    touch(*body, "Soldier");
    // One soldier without a rigid body raises the counter by two in a single touch.
    EXPECT_EQ(DinoCollider::Count_Soldier, 2);
    w.runFor(3.1f);
    EXPECT_FALSE(prop("Soldier").activeSelf());

    rexo::GameObject& armed = w.make("Soldier2");
    armed.setTag("Soldier");
    armed.addComponent<game::SoldierController>();
    // Having a body before the contact is what separates this soldier from the first one.
    armed.addComponent<rexo::Rigidbody>().setUseGravity(false);
    // The checker is called directly because this soldier was made here and is not one of the
    // fixture's props.
    body->CollionChecker(armed);
    // The counter goes from 2 to 3, while the body's score keeps the 10 earned from the first
    // soldier, so this contact gave it no points.
    EXPECT_EQ(DinoCollider::Count_Soldier, 3);
    EXPECT_EQ(body->ScoreInGame, 10);
}

TEST_F(SmashTest, EatenAnimalsScoreAndDieWithoutTouchingTheMissionCounters) {
    for (const char* animal : {"Stag", "Zebra", "Sheep", "DinoChild1", "DinoChild2", "Bear", "Cow"}) {
        // Names the animal in any failure message from inside the loop.
        SCOPED_TRACE(animal);
        touch(*body, animal);
        auto& roam = *prop(animal).getComponent<game::RoamAnim1>();
        EXPECT_TRUE(roam.Is_Died);
        EXPECT_TRUE(prop(animal).transform().child(1)->gameObject().activeSelf());
        EXPECT_FALSE(prop(animal).transform().child(0)->gameObject().activeSelf());
    }
    // The animals share one world, so their points add up: 150 + 150 + 200 + 150 + 100 = 750.
    EXPECT_EQ(body->ScoreInGame, 50 * 3 + 150 + 200 + 150 + 100);
    // These counters are static and shared by the colliders, so the check relies on them being
    // zero when the test starts.
    for (int counter : {DinoCollider::Count_Soldier, DinoCollider::Count_Tanker, DinoCollider::Count_Statue,
                        DinoCollider::Count_Boats, DinoCollider::Count_Robots, DinoCollider::Count_Drones,
                        DinoCollider::Count_AttackDinos})
        EXPECT_EQ(counter, 0);
}

TEST_F(SmashTest, HitVehicleStopsDrivingWanderingAndAnimating) {
    touch(*body, "Vehicle");
    // The mover, the agent, its manager and the animator could each go on steering or posing the
    // vehicle against the body that the hit gives it, so the four are checked separately.
    EXPECT_FALSE(prop("Vehicle").getComponent<rexo::WaypointMover>()->isMoving());
    EXPECT_FALSE(prop("Vehicle").getComponent<rexo::NavMeshAgent>()->enabled());
    EXPECT_FALSE(prop("Vehicle").getComponent<game::NaviMeshManager>()->enabled());
    EXPECT_FALSE(prop("Vehicle").getComponent<rexo::Animator>()->enabled());
    EXPECT_TRUE(prop("Vehicle").transform().child(0)->gameObject().activeSelf());
}

TEST_F(SmashTest, TrampledPersonStopsWalkingDiesAndBleeds) {
    // The template makes its object switched off, so finding the clone active below proves that
    // the contact turned it on. It must be registered and named in BloodPart before the touch.
    w->subsystem<rexo::Templates>().add("TestBlood", [](rexo::World& world) -> rexo::GameObject& {
        return world.createObject("Blood", nullptr, false);
    });
    body->BloodPart.name = "TestBlood";
    rexo::GameObject& person = prop("People");
    touch(*body, "People");
    EXPECT_FALSE(person.getComponent<game::PeopleRunning>()->enabled());
    EXPECT_FALSE(person.getComponent<rexo::NavMeshAgent>()->enabled());
    EXPECT_TRUE(person.getComponent<rexo::Animator>()->applyRootMotion());
    // Stops the test here if there is no clone, because the next lines dereference it.
    ASSERT_TRUE(body->BloodClone);
    EXPECT_EQ(body->BloodClone->transform().parent(), &person.transform());
    EXPECT_EQ(body->BloodClone->transform().localPosition(), rexo::Vec3{});
    // This asks for the clone's own switch; the person it hangs from is already off, so it would
    // not count as active in the hierarchy.
    EXPECT_TRUE(body->BloodClone->activeSelf());
    EXPECT_FALSE(person.activeSelf());
}

TEST_F(SmashTest, FromBulletHitScoresLikeAContactOfTheProjectile) {
    rexo::GameObject& barrel = w.make("barrel");
    // The result matches the projectile row for OilTanker; a touch by the body scores 0 and leaves
    // the tag alone.
    bullet->FromBulletHit(prop("OilTanker"), &barrel);
    EXPECT_EQ(bullet->ScoreInGame, 60);
    EXPECT_EQ(prop("OilTanker").tag(), "SecondHit");
}

TEST_F(SmashTest, BodyRunningIntoAPropKnocksItThroughThePhysicsContact) {
    rexo::GameObject& dinoBody = body->gameObject();
    // The body starts three units short of the tree along z. Its box is two units wide and so
    // reaches one unit ahead, leaving a gap to cross before contact.
    dinoBody.transform().setPosition(prop("Tree_Tall").transform().position() + rexo::Vec3{0, 0.5f, -3});
    dinoBody.addComponent<rexo::BoxCollider>().setSize({2, 2, 2});
    auto& rb = dinoBody.addComponent<rexo::Rigidbody>();
    rb.setConstraints(rexo::kFreezeRotation);
    // Stops at the first score; the limit of 60 steps turns a missed contact into a failed check
    // instead of an endless loop.
    for (int i = 0; i < 60 && body->ScoreInGame == 0; ++i) {
        // The speed is set again before each step so that drag or friction cannot stall the
        // approach.
        rb.setVelocity({0, 0, 6});
        w.step();
    }
    EXPECT_EQ(body->ScoreInGame, 8);
    EXPECT_EQ(prop("Tree_Tall").tag(), "SecondHit");
}

TEST_F(SmashTest, TheLastColliderCreatedIsTheOneCredited) {
    // The expected credit for a soldier's death in the table depends on this: the bullet is the
    // newest collider until another is created.
    EXPECT_EQ(DinoCollider::myScript.get(), bullet);
    auto& later = w.make("Tail").addComponent<DinoCollider>();
    EXPECT_EQ(DinoCollider::myScript.get(), &later);
}

}  // namespace
}  // namespace smash
