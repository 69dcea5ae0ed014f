// The autoplay bot: which way it steers, what it fights first, when it fetches health, how it keeps its
// distance, and what it reports as knocked.
#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "game/bot/RampageBot.h"
#include "game/level/ContactBranches.h"
#include "game/level/DinoController.h"
#include "game/level/Dino_Obj.h"
#include "game/level/smash_fixture.h"
#include "game/opponents/BulletGenrator.h"
#include "game/opponents/Robot_AI.h"
#include "game/opponents/SoldierController.h"
#include "game/opponents/TanksAi.h"

namespace smash {
namespace {

using rexo::Vec3;

// The dinosaur stands at the origin heading along +x, so +z lies to its left (a left turn is Horizontal < 0).
class RampageBotTest : public SmashTest {
  protected:
    RampageBotTest() {
        for (const game::ContactBranch& branch : game::ContactBranches())
            prop(std::string(branch.tag)).setActive(false);
        controller->MoveDir = {10, 0, 0};
    }
    void place(const std::string& tag, Vec3 at) {
        prop(tag).transform().setPosition(at);
        prop(tag).setActive(true);
    }
    // An awake robot (started, armed) or a sleeping one.
    game::Robot_AI& robot(Vec3 at, bool awake) {
        rexo::GameObject& obj = w.make("Robot_1");
        obj.setTag("Robot");
        obj.transform().setPosition(at);
        auto& r = obj.addComponent<game::Robot_AI>();
        r.CanFollow = awake;
        return r;
    }
    // An awake tank with the scene's box: 2.4 high, 5.8 long.
    game::TanksAi& tank(Vec3 at) {
        rexo::GameObject& obj = w.make("Tanker");
        obj.setTag("militarytanker");
        obj.transform().setPosition(at);
        auto& box = obj.addComponent<rexo::BoxCollider>();
        box.setSize({3.4f, 2.4f, 5.8f});
        box.setCenter({0, 1.2f, 0});
        auto& t = obj.addComponent<game::TanksAi>();
        t.CanFollow = true;
        return t;
    }
    game::RampageBot& start(std::vector<std::string> wanted = {}) {
        bot = &w.make("Bot").addComponent<game::RampageBot>();
        bot->SetWantedTags(std::move(wanted));
        w.step(2);
        return *bot;
    }
    float axis(const char* name) { return rexo::Input::current().axis(name); }
    bool firing() { return rexo::Input::current().key(rexo::Key::F); }

    game::RampageBot* bot = nullptr;
};

TEST_F(RampageBotTest, TurnsOnTheSpotTowardsATargetBesideItAndRunsAtOneAhead) {
    place("StreetLight", {0, 0.5f, 20});
    place("Tree_Big", {60, 0.5f, 2});
    start();
    EXPECT_LT(axis("Horizontal"), -0.9f);
    EXPECT_LE(axis("Vertical"), 0.0f);  // turning, not running

    prop("StreetLight").setActive(false);
    w.step(2);
    EXPECT_EQ(axis("Vertical"), 1.0f);
    EXPECT_LT(std::abs(axis("Horizontal")), 0.1f);
}

// Which way the bot turns first: left (+z) or right (-z), with a wanted soldier 40 units to the right.
struct ChoiceCase {
    const char* name;
    float health;       // of 100
    bool robotAwake;    // a robot 30 units to the left, awake or asleep (not wanted)
    float pickUpRight;  // a health pick-up this far to the right (0: none)
    bool turnsLeft;
};

class RampageBotChoiceTest : public RampageBotTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(RampageBotChoiceTest, ChoosesWhatHurtsFirstThenWhatTheMissionNeeds) {
    const ChoiceCase& c = GetParam();
    dino->DinoHealth = c.health;
    place("Soldier", {0, 0.5f, -40});
    robot({0, 0, 30}, c.robotAwake);
    if (c.pickUpRight > 0) place("breath", {0, 0.5f, -c.pickUpRight});
    start({"Soldier"});
    EXPECT_EQ(axis("Horizontal") < 0, c.turnsLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RampageBotChoiceTest,
    ::testing::Values(ChoiceCase{"WokenRobotBeforeWantedSoldier", 100, true, 0, true},
                      ChoiceCase{"SleepingRobotLeftAlone", 100, false, 0, false},
                      ChoiceCase{"HurtFetchesThePickUp", 30, true, 45, false},
                      ChoiceCase{"HealthyLeavesThePickUp", 100, true, 45, true},
                      ChoiceCase{"HurtKillsTheWokenRobotBeforeAFarPickUp", 30, true, 90, true},
                      ChoiceCase{"BadlyHurtFetchesAFarPickUp", 15, true, 90, false}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

TEST_F(RampageBotTest, LeavesBarrelsAloneWhenRampaging) {
    place("Hydrant", {0, 0.5f, 10});
    place("StreetLight", {0, 0.5f, -40});
    start();
    EXPECT_GT(axis("Horizontal"), 0.9f);
}

TEST_F(RampageBotTest, BacksAwayFromAShotOnlyOpponentThatComesTooCloseAndFiresAtIt) {
    game::Robot_AI& r = robot({10, 0, 0}, true);
    start();
    EXPECT_LT(axis("Vertical"), -0.9f);
    EXPECT_TRUE(firing());

    r.transform().setPosition({45, 0, 0});  // at its firing distance: it stands and fires
    w.step(2);
    EXPECT_EQ(axis("Vertical"), 0.0f);
    EXPECT_TRUE(firing());

    r.transform().setPosition({120, 0, 0});  // beyond: it closes in, holding fire
    w.step(2);
    EXPECT_EQ(axis("Vertical"), 1.0f);
    EXPECT_FALSE(firing());
}

// The shots come down from 5 units above the body to the ground 80 ahead: they pass through a tank's box
// between about 53 and 72 units.
struct TankDistanceCase {
    const char* name;
    float distance;
    float vertical;  // the stick: -1 backs away, 0 stands, 1 runs
    bool turning;    // turns round, away from the tank
};

class RampageBotTankTest : public RampageBotTest, public ::testing::WithParamInterface<TankDistanceCase> {};

TEST_P(RampageBotTankTest, KeepsATankWhereTheDescendingShotsHitIt) {
    const TankDistanceCase& c = GetParam();
    tank({c.distance, 0, 0});
    start();
    EXPECT_EQ(axis("Vertical") > 0.5f ? 1.0f : axis("Vertical") < -0.5f ? -1.0f : 0.0f, c.vertical);
    EXPECT_EQ(std::abs(axis("Horizontal")) > 0.9f, c.turning);
}

INSTANTIATE_TEST_SUITE_P(Cases, RampageBotTankTest,
                         ::testing::Values(TankDistanceCase{"InTheBandStandsAndFires", 60, 0, false},
                                           TankDistanceCase{"ALittleCloseBacksAway", 48, -1, false},
                                           TankDistanceCase{"FarInsideRunsOff", 30, 0, true},
                                           TankDistanceCase{"BeyondClosesIn", 110, 1, false}),
                         [](const ::testing::TestParamInfo<TankDistanceCase>& info) {
                             return std::string(info.param.name);
                         });

// Three streams from 5 units high to the ground 80 ahead; the left one (+z) passes 2.25 from the middle one
// at 40 units, the right one 2.5 (too far apart for a 3-unit robot to take both).
TEST_F(RampageBotTest, AimsSoThatARobotStandsBetweenTwoStreams) {
    for (float side : {1.5f, 0.0f, -2.0f}) {
        rexo::GameObject& aim = w.make("AimPoint");
        aim.transform().setPosition({80, 0.8f, side == 0 ? 0 : std::copysign(3.0f, side)});
        rexo::GameObject& muzzle = w.make("ShootPoint");
        muzzle.transform().setPosition({0, 5, side});
        auto& stream = muzzle.addComponent<game::BulletGenrator>();
        stream.TargetPos = &aim.transform();
        dino->ShootPoint.emplace_back(&stream);
    }
    game::Robot_AI& r = robot({40, 0, 0}, true);
    auto& box = r.gameObject().addComponent<rexo::BoxCollider>();
    box.setSize({3, 6, 3});
    box.setCenter({0, 3, 0});
    start();
    EXPECT_GT(axis("Horizontal"), 0.1f);  // turns right, bringing the left stream onto the robot
    EXPECT_TRUE(firing());

    r.transform().setPosition({40, 0, 1.125f});  // midway between the left and middle streams
    w.step(2);
    EXPECT_EQ(axis("Horizontal"), 0.0f);
    EXPECT_EQ(axis("Vertical"), 0.0f);
}

TEST_F(RampageBotTest, KeepsItsTargetAgainstOneThatBecomesJustAsNear) {
    place("StreetLight", {0, 0.5f, 20});   // left
    place("Tree_Big", {0, 0.5f, -20.5f});  // right, a little farther
    start();
    EXPECT_LT(axis("Horizontal"), -0.9f);

    prop("StreetLight").transform().setPosition({0, 0.5f, 21});
    w.step(2);
    EXPECT_LT(axis("Horizontal"), -0.9f);
}

TEST_F(RampageBotTest, TurningRoundKeepsItsWayWhenTheTargetCrossesBehind) {
    place("StreetLight", {-20, 0.5f, 1});  // behind, a little to the left
    start();
    EXPECT_LT(axis("Horizontal"), -0.9f);

    prop("StreetLight").transform().setPosition({-20, 0.5f, -1});  // now a little to the right
    w.step(2);
    EXPECT_LT(axis("Horizontal"), -0.9f);
}

TEST_F(RampageBotTest, WalksRoundTheWakeDistanceOfASleepingRobotOnTheWay) {
    place("StreetLight", {220, 0.5f, 0});
    game::Robot_AI& r = robot({105, 0, 0}, false);
    r.MakeMoveFromDistance = 90;
    start();
    EXPECT_GT(std::abs(axis("Horizontal")), 0.9f);  // off the straight way
    EXPECT_LE(axis("Vertical"), 0.0f);

    r.CanFollow = true;  // awake, it is fought instead
    r.HasGun = true;
    w.step(2);
    EXPECT_LT(std::abs(axis("Horizontal")), 0.1f);
}

TEST_F(RampageBotTest, ReportsKnockedObjectsByTheirFirstTag) {
    place("StreetLight", {0, 0.5f, 20});
    place("Tree_Big", {60, 0.5f, 2});
    start();
    body->CollionChecker(prop("StreetLight"));
    body->CollionChecker(prop("Tree_Big"));
    const std::map<std::string, int> expected{{"StreetLight", 1}, {"Tree_Big", 1}};
    EXPECT_EQ(bot->KnockedByTag(), expected);
    EXPECT_EQ(bot->DamageScore(), 17);
}

}  // namespace
}  // namespace smash
