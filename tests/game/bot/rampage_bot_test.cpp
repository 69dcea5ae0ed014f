// The autoplay bot: which way it steers, and what it reports as knocked.
#include <cmath>

#include "engine/input/input.h"
#include "game/bot/RampageBot.h"
#include "game/level/ContactBranches.h"
#include "game/level/DinoController.h"
#include "game/level/Dino_Obj.h"
#include "game/level/smash_fixture.h"

namespace smash {
namespace {

class RampageBotTest : public SmashTest {
  protected:
    RampageBotTest() {
        for (const game::ContactBranch& branch : game::ContactBranches())
            prop(std::string(branch.tag)).setActive(branch.tag == "StreetLight" || branch.tag == "Tree_Big");
        for (const auto& [tag, obj] : {std::pair{"StreetLight", rexo::Vec3{0, 0.5f, 20}},
                                       std::pair{"Tree_Big", rexo::Vec3{60, 0.5f, 2}}})
            prop(tag).transform().setPosition(obj);
        controller->MoveDir = {10, 0, 0};  // the dinosaur heads along +x
        bot = &w.make("Bot").addComponent<game::RampageBot>();
    }
    float axis(const char* name) { return rexo::Input::current().axis(name); }

    game::RampageBot* bot = nullptr;
};

TEST_F(RampageBotTest, TurnsOnTheSpotTowardsATargetBesideItAndRunsAtOneAhead) {
    w.step(2);
    EXPECT_LT(axis("Horizontal"), -0.9f);  // +z lies to the left of +x
    EXPECT_LT(axis("Vertical"), 0.0f);

    prop("StreetLight").setActive(false);
    w.step(2);
    EXPECT_EQ(axis("Vertical"), 1.0f);
    EXPECT_LT(std::abs(axis("Horizontal")), 0.1f);
}

TEST_F(RampageBotTest, ReportsKnockedObjectsByTheirFirstTag) {
    w.step();
    body->CollionChecker(prop("StreetLight"));
    body->CollionChecker(prop("Tree_Big"));
    const std::map<std::string, int> expected{{"StreetLight", 1}, {"Tree_Big", 1}};
    EXPECT_EQ(bot->KnockedByTag(), expected);
    EXPECT_EQ(bot->DamageScore(), 17);
}

}  // namespace
}  // namespace smash
