/*
 * Checks first-run defaults, dino ownership, level unlocking, level selection and mission
 * hand-over against the key-value preferences. Tests that touch preferences construct a TestWorld
 * first, because its constructor installs a new MemoryStore behind the static Prefs calls; a key
 * seeded earlier would go to the previous store. They then seed keys, run the menu's first frame
 * or a ProgressRules call, and read the result back through Prefs.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/store/kv_store.h"
#include "game/menu/MenuScript.h"
#include "game/state/MyGameprefs.h"
#include "game/state/ProgressRules.h"
#include "support/test_world.h"

using game::MyGameprefs;
using game::ProgressRules;
using rexo::Prefs;
using rexo::testing::TestWorld;

namespace {
// Builds the menu object and runs its first frame: creation, then start.
void startMenuOnce(TestWorld& w) {
    w.make("menu").addComponent<game::MenuScript>();
    w.step();
}
}  // namespace

TEST(FirstRun, FreshStoreAfterTheMenuStartedOnce) {
    TestWorld w;
    startMenuOnce(w);
    // The fallback of -1 tells a stored 0 from a missing key, which would also read as 0 by
    // default.
    EXPECT_EQ(Prefs::GetInt(MyGameprefs::GameMode, -1), 0);
    EXPECT_EQ(Prefs::GetInt(MyGameprefs::GameTheme), 1);
    EXPECT_EQ(Prefs::GetInt(MyGameprefs::UnLckLevels1), 1);
    EXPECT_EQ(Prefs::GetInt(MyGameprefs::UnLckLevels2), 1);
    for (int i = 1; i <= 15; ++i) EXPECT_EQ(Prefs::GetString("dino" + std::to_string(i)), "false") << i;
    // Coins get no default: the key stays absent and the 0 below is just what GetInt returns for a
    // missing key.
    EXPECT_FALSE(Prefs::HasKey(MyGameprefs::Coinns));
    EXPECT_EQ(Prefs::GetInt(MyGameprefs::Coinns), 0);
    EXPECT_FALSE(Prefs::HasKey("dino0"));
    EXPECT_TRUE(ProgressRules::IsDinoOwned(0));
    for (int i = 1; i <= 14; ++i) EXPECT_FALSE(ProgressRules::IsDinoOwned(i)) << i;
}

TEST(FirstRun, KeepsValuesThatArePresent) {
    TestWorld w;
    Prefs::SetInt(MyGameprefs::GameTheme, 3);
    Prefs::SetInt(MyGameprefs::UnLckLevels1, 7);
    Prefs::SetString(MyGameprefs::UnLckDino2, "true");
    // The seeds must be in place before this call, since the defaults are filled in during the
    // menu's first frame.
    startMenuOnce(w);
    EXPECT_EQ(Prefs::GetInt(MyGameprefs::GameTheme), 3);
    EXPECT_EQ(Prefs::GetInt(MyGameprefs::UnLckLevels1), 7);
    EXPECT_EQ(Prefs::GetString(MyGameprefs::UnLckDino2), "true");
    EXPECT_TRUE(ProgressRules::IsDinoOwned(2));
}

// A text under the unlock key (a damaged store) counts as missing: the first-run default replaces it, so
// winning level 1 still unlocks level 2.
TEST(FirstRun, AWrongKindUnderTheUnlockKeyDoesNotBlockUnlocks) {
    TestWorld w;
    Prefs::SetString(MyGameprefs::UnLckLevels1, "2");
    Prefs::SetInt(MyGameprefs::UnLckDino3, 1);
    startMenuOnce(w);
    EXPECT_EQ(Prefs::GetInt(MyGameprefs::UnLckLevels1), 1);
    EXPECT_EQ(Prefs::GetString(MyGameprefs::UnLckDino3), "false");
    // The selected level must match the one played and the highest unlocked, here all 1, for the
    // unlock to rise to 2.
    Prefs::SetInt(MyGameprefs::Current1Level, 1);
    ProgressRules::ApplyLevelUnlock(1);
    EXPECT_EQ(Prefs::GetInt(MyGameprefs::UnLckLevels1), 2);
}

// "dino5" present means the eleven flags from dino5 on are taken as written; a lost "dino9" stays lost.
TEST(FirstRun, PresentDino5DoesNotRepairAbsentDino9) {
    TestWorld w;
    Prefs::SetString(MyGameprefs::UnLckDino5, "false");
    startMenuOnce(w);
    EXPECT_FALSE(Prefs::HasKey(MyGameprefs::UnLckDino9));
    EXPECT_EQ(Prefs::GetString(MyGameprefs::UnLckDino9), "");
    // A missing flag reads as an empty text, which is not "false", so dino 9 counts as owned.
    EXPECT_TRUE(ProgressRules::IsDinoOwned(9));
    EXPECT_FALSE(ProgressRules::IsDinoOwned(4));  // the first four are each repaired
}

TEST(Ownership, OnlyTheExactTextFalseMeansNotOwned) {
    TestWorld w;
    const struct {
        const char* value;
        bool owned;
    } cases[] = {{"false", false}, {"true", true}, {"False", true}, {"", true}};
    for (const auto& c : cases) {
        Prefs::SetString("dino3", c.value);
        EXPECT_EQ(ProgressRules::IsDinoOwned(3), c.owned) << '"' << c.value << '"';
    }
}

TEST(LevelUnlock, OnlyTheHighestUnlockedLevelUnlocksTheNext) {
    const struct {
        int unlocked, selected, played, expected;
    } cases[] = {
        {3, 3, 3, 4},      // completing the newest level
        {4, 2, 2, 4},      // replaying an earlier one (level 2 after completing 3)
        {15, 15, 15, 16},  // the last level
    };
    for (const auto& c : cases) {
        // A new world per case gives an empty store, so one case's unlock value cannot leak into
        // the next.
        TestWorld w;
        Prefs::SetInt(MyGameprefs::UnLckLevels1, c.unlocked);
        Prefs::SetInt(MyGameprefs::Current1Level, c.selected);
        ProgressRules::ApplyLevelUnlock(c.played);
        EXPECT_EQ(Prefs::GetInt(MyGameprefs::UnLckLevels1), c.expected) << "played " << c.played;
    }
}

TEST(SelectedLevel, HeldDownToTheHighestUnlocked) {
    TestWorld w;
    Prefs::SetInt(MyGameprefs::UnLckLevels1, 3);
    EXPECT_TRUE(ProgressRules::IsLevelSelectable(3));
    EXPECT_FALSE(ProgressRules::IsLevelSelectable(4));
    // With 3 levels unlocked, a request for 5 is both stored and returned as 3, while the request
    // for 2 below passes unchanged.
    EXPECT_EQ(ProgressRules::StoreSelectedLevel(5), 3);
    EXPECT_EQ(Prefs::GetInt(MyGameprefs::Current1Level), 3);
    EXPECT_EQ(ProgressRules::StoreSelectedLevel(2), 2);
    EXPECT_EQ(Prefs::GetInt(MyGameprefs::Current1Level), 2);
}

TEST(HandOver, CountsTheMissionTextsThatAreNotEmpty) {
    // The results are static members, so no world is needed. Empty texts keep their slots and are
    // left out of the count: four entries give 2 tasks.
    game::MenuScript::HandOverMissions({"Kill 5 soldiers", "", "Destroy 2 tanks", ""});
    EXPECT_EQ(game::MenuScript::TotalTasksInlevels, 2);
    EXPECT_EQ(game::MenuScript::TaskTextt,
              (std::array<std::string, 4>{"Kill 5 soldiers", "", "Destroy 2 tanks", ""}));
}
