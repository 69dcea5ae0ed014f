// The level pager, the level list with its entries and scroll bar, and the drag scrollers.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/text.h"
#include "game/menu/LevelScroll.h"
#include "game/menu/LevelSelectionHandler.h"
#include "game/menu/Upgrade_Scroll.h"
#include "tests/game/menu/menu_fixture.h"

namespace game {
namespace {

using rexo::Prefs;

// Levels are numbered from 1 in the preferences and in the pager, while the page's arrays and the
// mission table start at 0, so level 4 is entry 3 throughout these tests.
class LevelSelectionTest : public testing::MenuTest, public ::testing::Test {
  protected:
    // The menu opened on the level page with `unlocked` levels.
    void openLevels(int unlocked) {
        // Stored before the menu loads, so that whatever reads the count while the menu starts or
        // a page opens already sees this value.
        Prefs::SetInt("UnLckLevels1E", unlocked);
        open();
        press("MenuPlay");
        press("DinoPlay");
    }
    MenuLevelPage& page() { return parts().levels; }
    // The mission text sits inside its row, and it is the row that gets switched. activeSelf reads
    // the row's own switch alone, so the answer does not depend on the page around it being open.
    bool rowShown(int k) { return page().missionsLevel[k]->transform().parent()->gameObject().activeSelf(); }
};

TEST_F(LevelSelectionTest, PagerOpensOnTheNewestLevelAndShowsLockedOnesAsSuch) {
    openLevels(1);
    // By index: 0 steps back, 1 steps on, 2 is the lock and 3 plays the level. The lock is shown
    // or hidden as an object; the other three are checked through their button's interactable
    // flag.
    const auto& c = page().clickButtons;
    EXPECT_EQ(page().missionNumTxt->text, "Mission 1");
    EXPECT_FALSE(interactable(c[0])) << "no level before 1";
    EXPECT_TRUE(interactable(c[1]));
    EXPECT_TRUE(interactable(c[3]));
    EXPECT_FALSE(c[2]->activeSelf()) << "the lock is hidden";
    EXPECT_TRUE(rowShown(0));
    EXPECT_EQ(page().missionsLevel[0]->text, menu().MissionsInLevel[0].MissionData[0]);
    EXPECT_EQ(page().levelImage->sprite, menu().MissionsInLevel[0].lvlimage);
    press("NextLevel");
    EXPECT_EQ(page().missionNumTxt->text, "Mission 2");
    EXPECT_TRUE(c[2]->activeSelf());
    EXPECT_FALSE(interactable(c[3]));
    // A locked level hides all four mission rows, yet its picture still changes, so the player
    // sees which level is waiting.
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(rowShown(k)) << k;
    EXPECT_EQ(page().levelImage->sprite, menu().MissionsInLevel[1].lvlimage);
}

TEST_F(LevelSelectionTest, LastLevelHasNoNextAndEveryLevelItsRewardLine) {
    // 16 is one more than the 15 levels there are, which is the count after the last level is won.
    // The pager must hold at 15 instead of indexing past its table.
    openLevels(16);  // all won: the pager shows the last level
    EXPECT_EQ(LevelSelectionPage::CurrentLevel, 15);
    EXPECT_FALSE(interactable(page().clickButtons[1]));
    EXPECT_TRUE(interactable(page().clickButtons[3]));
    // The pager pays 300 coins a level and the list shows 850 a level: level 7 gives 7 * 300 =
    // 2100 and 7 * 850 = 5950.
    const struct {
        int level;
        const char* pager;
        const char* list;
    } cases[] = {{1, "300", "850"}, {7, "2100", "5950"}, {15, "4500", "12750"}};
    for (const auto& c : cases) {
        // CurrentLevel is static, so the test can jump straight to a level; CheckLevelStart then
        // rewrites the pager's texts for it.
        LevelSelectionPage::CurrentLevel = c.level;
        LevelSelectionPage::mee->CheckLevelStart();
        EXPECT_EQ(page().levelRewardTxt->text,
                  std::string("Reward : <color=#FF0000FF>") + c.pager + "</color> coins");
        EXPECT_EQ(page().textRewards[c.level - 1]->text, c.list);
    }
    button("LevelPlay")->click();
    EXPECT_EQ(Prefs::GetInt("CurrentThemeLevelC"), 15) << "never a level past the table";
}

TEST_F(LevelSelectionTest, ListStartsOnlyUnlockedLevels) {
    openLevels(4);
    LevelSelectionHandler& list = *LevelSelectionHandler::_instance;
    // A known value goes in first, so a refused selection can be told from one that stored
    // something.
    Prefs::SetInt("CurrentThemeLevelC", 2);
    // Called directly, past the entry's button: with four levels unlocked, Select_Level itself has
    // to refuse level 5.
    list.Select_Level(5);
    w.step();
    EXPECT_EQ(Prefs::GetInt("CurrentThemeLevelC"), 2);
    EXPECT_FALSE(levelStarting());
    page().entries[3]->getComponent<rexo::Button>()->click();  // level 4
    EXPECT_EQ(Prefs::GetInt("CurrentThemeLevelC"), 4);
    // The chosen level is stored during the click, but the scene change is looked for only after a
    // frame has run.
    w.step();
    EXPECT_TRUE(levelStarting());
}

TEST_F(LevelSelectionTest, UnlockedEntriesArePlainAndTheBarMovesFromFourOn) {
    // The counts lie around the threshold: 3 leaves the bar at 0, 4 is the first to move it, to 4
    // / 15 = 0.267, and 15 takes it to 1. Each round loads the menu again, so no bar position
    // carries over.
    for (int unlocked : {3, 4, 15}) {
        openLevels(unlocked);
        for (int i = 0; i < 15; ++i)
            EXPECT_EQ(page().levelImages[i]->color == rexo::Color::white(), i < unlocked)
                << unlocked << " " << i;
        float want = unlocked >= 4 ? unlocked / 15.0f : 0.0f;
        EXPECT_NEAR(page().scrollBar->value(), want, 1e-4f) << unlocked;
    }
}

TEST_F(LevelSelectionTest, OnlyTheNewestUnlockedEntryPreviewsItsMissions) {
    openLevels(2);
    for (int level : {1, 2, 3}) {
        const auto& targets = page().entryTargets[level - 1];
        bool anyShown = false;
        // One visible row is enough to count as a preview. Level 1 is unlocked but no longer the
        // newest and level 3 is still locked, so neither may show a single row.
        for (const TextRef& t : targets) anyShown |= t->transform().parent()->gameObject().activeSelf();
        EXPECT_EQ(anyShown, level == 2) << level;
    }
}

// A scroller's own fixture: a dragged object, no touch, the switch on. The level scrollers glide on by 0.75 a
// frame along x, the dinosaur page's by 0.9 along y.
template <class Scroller>
void ExpectGlide(float glide, bool Scroller::*onSwitch, int axis) {
    rexo::testing::TestWorld w;
    rexo::GameObject& holder = w.make("scroller");
    rexo::GameObject& content = w.make("content", &holder.transform());
    auto& s = holder.addComponent<Scroller>();
    s.DragableObj = &content;
    s.SpeedScroll = 100;
    // Limits this wide keep the content far from both ends, so the pull back to the limits cannot
    // mix with the glide.
    s.Maxlimit = axis ? 1000 : -1000;  // the level scrollers' Maxlimit is their lower bound
    s.Minlimit = axis ? -1000 : 1000;
    // Each scroller names its switch differently, hence the member pointer.
    s.*onSwitch = true;
    // Stands in for the speed left over when a drag ends; the glide starts from it.
    s.Offset = 0.01f;
    auto at = [&] {
        return axis ? content.transform().localPosition().y : content.transform().localPosition().x;
    };
    float moved = 0, offset = 0.01f;
    for (int frame = 0; frame < 3; ++frame) {
        w.step();
        // The offset shrinks before it moves the content. With a glide of 0.75 the first frame
        // gives 0.0075 * 100 = 0.75 and the second adds 0.5625, making 1.3125.
        offset *= glide;
        moved += offset * 100;
        EXPECT_NEAR(s.Offset, offset, 1e-7f) << frame;
        EXPECT_NEAR(at(), moved, 1e-4f) << frame;
    }
    s.*onSwitch = false;
    w.step(5);
    EXPECT_NEAR(at(), moved, 1e-4f) << "switched off it holds still";
}

TEST(DragScrollers, GlideDiesAwayFrameByFrame) {
    ExpectGlide<LevelScroll>(0.75f, &LevelScroll::Is_LevelSel, 0);
    ExpectGlide<LevelScroll2>(0.75f, &LevelScroll2::Is_LevelSel2, 0);
    ExpectGlide<Upgrade_Scroll>(0.9f, &Upgrade_Scroll::Is_UpgradePage, 1);
}

TEST(DragScrollers, EaseBackWithinTheirLimitsByAFifthOfTheWayAFrame) {
    rexo::testing::TestWorld w;
    rexo::GameObject& strip = w.make("strip");
    rexo::GameObject& content = w.make("content", &strip.transform());
    auto& s = strip.addComponent<LevelScroll>();
    s.DragableObj = &content;
    s.Maxlimit = -1000;
    s.Minlimit = 0;
    s.Is_LevelSel = true;
    // Each frame covers a fifth of the overshoot: 200 is 200 past the limit 0 and moves 40 to 160,
    // -1200 moves 40 to -1160, and -500 lies inside the limits and stays.
    const struct { float from, to; } cases[] = {{200, 160}, {-1200, -1160}, {-500, -500}};
    for (const auto& c : cases) {
        content.transform().setLocalPosition({c.from, 0, 0});
        w.step();
        EXPECT_NEAR(content.transform().localPosition().x, c.to, 1e-3f) << c.from;
    }
}

}  // namespace
}  // namespace game
