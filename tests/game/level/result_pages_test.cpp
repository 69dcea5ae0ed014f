/*
 * Checks what the level complete page pays and where the buttons of the result pages lead.
 * Activating the page is what settles the reward, so a test first builds a LevelWorld for its
 * level and sets the stored coins and the static damage score, and activates the page last. The
 * results are then read from the preferences, the page's texts and the name of the active scene.
 * Button tests also step the world, because a scene change takes effect later than the press.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/store/kv_store.h"
#include "engine/ui/text.h"
#include "game/level/DinoCollider.h"
#include "game/level/Levelcompletepage.h"
#include "game/level/PlayArea.h"
#include "game/level/level_fixture.h"
#include "game/menu/MenuScript.h"
#include "game/state/Loading_RS.h"
#include "game/state/MyGameprefs.h"

using game::DinoCollider;
using game::Levelcompletepage;
using game::MyGameprefs;
using missions::LevelWorld;
using rexo::Prefs;

TEST(DamageReward, HalfTheScoreHalvesToEven) {
    // Odd scores end in a half, which goes to the even neighbour: 3 gives 1.5 and so 2, 5 gives
    // 2.5 and so 2, 503 gives 251.5 and so 252.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0},     {3, 2},     {5, 2},
                                         {7, 4}, {501, 250}, {503, 252}, {1000, 500}};
    for (auto [score, reward] : cases) EXPECT_EQ(Levelcompletepage::DamageReward(score), reward) << score;
}

// A full purse stays full: 2,147,483,000 coins plus level 3's credit is the largest 32-bit balance, not a
// debt.
TEST(CompletePage, CreditSaturatesAtTheLargestBalance) {
    LevelWorld w(3);
    Prefs::SetInt(MyGameprefs::Coinns, 2147483000);
    // Level 3 earns 2550 and this score 5 more. 2,147,483,000 + 2555 would exceed the 32-bit
    // maximum by 1908, so the sum has to be capped before it is stored.
    DinoCollider::DamageScore = 10;
    w.level().area->LevelCompletePage->setActive(true);
    EXPECT_EQ(Prefs::GetInt(MyGameprefs::Coinns), 2147483647);
    EXPECT_EQ(w.level().text("CompleteCoins").text, "2147483647");
}

// Opening the page settles the reward: level x 850 plus half the damage score, credited once.
TEST(CompletePage, PaysTheLevelAndTheDamage) {
    struct Case {
        int level, damage, levelReward, damageReward;
    };
    // Level 3 gives 3 x 850 = 2550 and level 15 gives 12750. The damage parts use the rounding to
    // even: 501 gives 250 and 7 gives 4.
    for (const Case& c : {Case{3, 501, 2550, 250}, Case{3, 0, 2550, 0}, Case{15, 7, 12750, 4}}) {
        LevelWorld w(c.level);
        Prefs::SetInt(MyGameprefs::Coinns, 1000);
        DinoCollider::DamageScore = c.damage;
        DinoCollider::Is_LeveComplete = true;
        auto level = w.level();
        level.area->LevelCompletePage->setActive(true);
        const int total = c.levelReward + c.damageReward;
        EXPECT_EQ(Prefs::GetInt(MyGameprefs::Coinns), 1000 + total) << c.level;
        EXPECT_EQ(level.complete->TotalEarned, total);
        // Both values are static and would outlive the scene, so the page clears them once it has
        // paid; otherwise the same damage could be credited again.
        EXPECT_EQ(DinoCollider::DamageScore, 0);
        EXPECT_FALSE(DinoCollider::Is_LeveComplete);
        EXPECT_EQ(level.text("LevelScore").text, std::to_string(c.levelReward));
        EXPECT_EQ(level.text("Coinsearned").text, std::to_string(c.damageReward));
        EXPECT_EQ(level.text("RewardCoins").text, std::to_string(total));
        EXPECT_EQ(level.text("CompleteCoins").text, std::to_string(1000 + total));
    }
}

TEST(CompletePage, NextLevelGoesToTheMenuBelowLevel15AndReplaysLevel15) {
    {
        // The inner scope ends this world before the one for level 15 is built.
        LevelWorld w(14);
        w.level().area->LevelCompletePage->setActive(true);
        w.press("Nextlevel");
        EXPECT_TRUE(game::MenuScript::ComingForLevels);
        w.step();
        EXPECT_EQ(w.scene(), "Loading");
        EXPECT_GE(w.until([&] { return w.scene() == "Menu"; }), 0.0f);
    }
    LevelWorld last(15);
    last.level().area->LevelCompletePage->setActive(true);
    last.press("Nextlevel");
    EXPECT_TRUE(game::MenuScript::ComingForLevels);
    // The press leaves the same flag and target name as on lower levels, but the scene that comes
    // up is the level itself.
    EXPECT_EQ(game::Loading_RS::levelName, "Menu");
    last.step(2);
    EXPECT_EQ(last.scene(), "Ingame_BK");
    EXPECT_FALSE(last.level().active("LevelCompletePage"));  // a fresh level scene
    EXPECT_TRUE(last.level().active("NewPrelevelTask"));
}

// Opens both pages at once so that each of the three buttons can be found, whichever page it sits
// on.
TEST(ResultPages, EveryWayOutLeadsToTheDinosaurSelection) {
    for (const char* button : {"charaselect", "Retrylevel", "Home"}) {
        LevelWorld w(4);
        auto level = w.level();
        level.area->LevelCompletePage->setActive(true);
        level.area->LevelFailPage->setActive(true);
        // Read after the pages have opened, since opening already credits coins. An equal balance
        // at the end shows that leaving pays nothing more.
        const int coins = Prefs::GetInt(MyGameprefs::Coinns);
        w.press(button);
        EXPECT_TRUE(game::MenuScript::ComingForLevels) << button;
        w.step();
        EXPECT_EQ(w.scene(), "Loading") << button;
        EXPECT_GE(w.until([&] { return w.scene() == "Menu"; }), 0.0f) << button;
        EXPECT_EQ(Prefs::GetInt(MyGameprefs::Coinns), coins) << button;
        // The current level must survive the way back to the menu.
        EXPECT_EQ(Prefs::GetInt(MyGameprefs::Current1Level), 4) << button;
    }
}

TEST(ResultPages, UnknownButtonsDoNothing) {
    LevelWorld w(4);
    auto level = w.level();
    level.area->LevelCompletePage->setActive(true);
    rexo::GameObject& stray = rexo::GameObject::create("Stray", &level.area->LevelCompletePage->transform());
    // The object has no Button component, so it is handed to the handler directly. Its name
    // matches no known button, and neither the scene nor the menu flag may change.
    level.complete->ButtonClicks(stray);
    w.step();
    EXPECT_EQ(w.scene(), "Ingame_BK");
    EXPECT_FALSE(game::MenuScript::ComingForLevels);
}
