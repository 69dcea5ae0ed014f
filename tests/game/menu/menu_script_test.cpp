// The menu controller in the real menu scene: start-up, the click guard, the button table, the back history,
// the level start with its hand-over, the showroom timing and the settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/audio/audio_system.h"
#include "engine/input/input.h"
#include "engine/platform/settings.h"
#include "engine/platform/url_opener.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/quality.h"
#include "engine/ui/image.h"
#include "engine/ui/page_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/menu/UpgardePage.h"
#include "game/state/MyGameprefs.h"
#include "tests/game/menu/menu_fixture.h"

namespace game {
namespace {

using rexo::Prefs;

// MenuTest is not a gtest fixture itself, so ::testing::Test is added here to make TEST_F work.
// Its constructor puts the menu's static state back before every test.
class MenuScriptTest : public testing::MenuTest, public ::testing::Test {};

TEST_F(MenuScriptTest, FirstStartWritesTheDefaultsAndOpensTheMainPageBehindTheShutter) {
    MenuScript& m = open();
    // The fallback of -1 separates a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs::GetInt("GameModeA", -1), 0);
    EXPECT_EQ(Prefs::GetInt("GameThemeB"), 1);
    EXPECT_EQ(Prefs::GetInt("UnLckLevels1E"), 1);
    EXPECT_EQ(Prefs::GetInt("UnLckLevels2F"), 1);
    for (int i = 1; i <= 15; ++i) EXPECT_EQ(Prefs::GetString("dino" + std::to_string(i)), "false") << i;
    // These two must stay unwritten, which HasKey tells apart from a stored default.
    EXPECT_FALSE(Prefs::HasKey("coins"));
    EXPECT_FALSE(Prefs::HasKey("dino0"));
    EXPECT_TRUE(shown(m.Menu_Ui));
    EXPECT_FALSE(shown(m.Upgrade_Ui));
    // open() runs only a couple of frames, so the shutter is still closed here; the 1.3 s below
    // cover both its wait and its opening.
    EXPECT_GT(m.Shuuter->fillAmount(), 0.9f) << "the shutter opens after 0.7 s";
    w.runFor(1.3f);
    EXPECT_FLOAT_EQ(m.Shuuter->fillAmount(), 0);
}

TEST_F(MenuScriptTest, ClickGuardIgnoresASecondClickWithinSevenTenths) {
    Prefs::SetInt("coins", 123456);
    MenuScript& m = open();
    press("MenuPlay");
    UpgardePage& page = *UpgardePage::mee;
    // A direct click, because press() would wait 0.75 s and let the guard open again.
    button("NextDino")->click();
    w.runFor(0.5f);
    button("NextDino")->click();  // ignored: no step, no sound
    EXPECT_EQ(page.DinoCount, 1);
    EXPECT_FALSE(m.ClickWork);
    // 0.5 + 0.3 = 0.8 s after the accepted click, but only 0.3 s after the ignored one. The next
    // click counting shows that an ignored click does not restart the guard.
    w.runFor(0.3f);
    button("NextDino")->click();
    EXPECT_EQ(page.DinoCount, 2);
    EXPECT_EQ(m.Text_TotalCoins.front()->text, "123456") << "every coin display shows the stored balance";
}

TEST_F(MenuScriptTest, ComingBackFromALevelOpensTheShowroomWithTheMainPageOnTheHistory) {
    // Set before the scene loads, since the menu's start reads the flag and clears it. A flag left
    // set would send the next plain start to the showroom too.
    MenuScript::ComingForLevels = true;
    MenuScript& m = open();
    EXPECT_FALSE(MenuScript::ComingForLevels);
    EXPECT_TRUE(shown(m.Upgrade_Ui));
    EXPECT_TRUE(m.Cam_Upgrade->enabled());
    // The main page was not visited in this run, yet the start puts it on the history; without
    // that entry the back button would have no page to return to.
    ASSERT_EQ(m.lastPage_opened.size(), 1u);
    press("Back_btn");
    EXPECT_TRUE(shown(m.Menu_Ui));
    EXPECT_FALSE(shown(m.Upgrade_Ui));
    EXPECT_FALSE(m.Cam_Upgrade->enabled());
    EXPECT_TRUE(m.lastPage_opened.empty());
}

TEST_F(MenuScriptTest, QuickPlayRunsBothItsRowsAndShowsOnlyTheLevelPage) {
    // Enough to buy the second dinosaur, so that the showroom holds an owned choice other than the
    // default when quick play stores it.
    Prefs::SetInt("coins", 5000);
    MenuScript& m = open();
    press("MenuPlay");
    press("NextDino");
    press("DinoBuy");
    press("Back_btn");
    press("ls_selection");
    EXPECT_EQ(m.lastPage_opened.size(), 2u) << "its page is pushed by both rows";
    EXPECT_EQ(Prefs::GetInt("SelectedDinoG"), 1) << "the showroom's dinosaur is stored on the way";
    EXPECT_TRUE(shown(m.LevelSelection_Ui));
    EXPECT_FALSE(shown(m.Upgrade_Ui));
    EXPECT_FALSE(shown(m.Menu_Ui));
    // One press reaches the main page although two entries were pushed.
    press("Back_btn");
    EXPECT_TRUE(shown(m.Menu_Ui));
    EXPECT_FALSE(shown(m.LevelSelection_Ui));
}

TEST_F(MenuScriptTest, TheDispatchGetsExactlyTheButtonsItNames) {
    // Replaces the real launcher, so buttons that open a link do so only in name. The launcher is
    // global and is put back at the end.
    rexo::url::setLauncher([](const std::string&) { return true; });
    MenuScript& m = open();
    const auto names = MenuScript::ButtonNames();
    // Every menu button the builder made is one the dispatch compares.
    for (const ObjectRef& b : parts().buttons)
        EXPECT_NE(std::find(names.begin(), names.end(), b->name()), names.end()) << b->name();
    // Every name it compares is a button of the menu that reaches it: a dispatched click closes the guard.
    for (std::string_view name : names) {
        // Several buttons may share a name, and each of them has to reach the dispatch, not just
        // the first.
        auto found = named(std::string(name));
        ASSERT_FALSE(found.empty()) << name;
        for (rexo::GameObject* go : found) {
            // Shown from the top down: a page that opens may hide some of its buttons again.
            std::vector<rexo::GameObject*> path;
            // Collected from the button up to the root and then walked in reverse, so a parent is
            // active before its children are switched on.
            for (rexo::Transform* t = &go->transform(); t; t = t->parent()) path.push_back(&t->gameObject());
            for (auto it = path.rbegin(); it != path.rend(); ++it) {
                (*it)->setActive(true);
                // A page group that is not interactable would swallow the click before the
                // dispatch sees it.
                if (auto* group = (*it)->getComponent<rexo::PageGroup>()) group->interactable = true;
            }
            auto* button = go->getComponent<rexo::Button>();
            button->interactable = true;
            // The previous click closed the guard and no time passes in this loop, so it is opened
            // by hand. Finding it closed after the click is the proof that the name was
            // recognised.
            m.ClickWork = true;
            button->click();
            EXPECT_FALSE(m.ClickWork) << name;
        }
    }
    rexo::url::setLauncher(nullptr);
}

TEST_F(MenuScriptTest, LevelPlayStartsThePagedLevelCappedAtTheUnlockedOne) {
    Prefs::SetInt("UnLckLevels1E", 3);
    MenuScript& m = open();
    press("MenuPlay");
    press("DinoPlay");
    // Two levels past the unlocked count of 3, so the start has to lower it: 5 becomes 3, and the
    // missions are those at index 2.
    LevelSelectionPage::CurrentLevel = 5;
    button("LevelPlay")->interactable = true;  // the pager would disable it for a locked level
    button("LevelPlay")->click();
    EXPECT_EQ(Prefs::GetInt("CurrentThemeLevelC"), 3);
    EXPECT_EQ(Prefs::GetInt("GameThemeB"), 1);
    // Leaving for a level empties the history, so no stale page is waiting for the back button.
    EXPECT_TRUE(m.lastPage_opened.empty());
    const auto& missions = m.MissionsInLevel[2].MissionData;
    EXPECT_EQ(MenuScript::TaskTextt, missions);
    w.step();
    EXPECT_TRUE(levelStarting());
}

TEST_F(MenuScriptTest, TasksinLevelCountsOnlyFilledMissionsAndWritesTheRewardLine) {
    MenuScript& m = open();
    // The blanks sit between and after the filled missions. They are left out of the count but
    // keep their places in the copied texts, so the count is not the index of the last mission.
    m.MissionsInLevel[3].MissionData = {"Kill 3 Tanks", "", "Kill 2 Robots", ""};
    m.TasksinLevel(4);
    EXPECT_EQ(MenuScript::TotalTasksInlevels, 2);
    EXPECT_EQ(MenuScript::TaskTextt, (std::array<std::string, 4>{"Kill 3 Tanks", "", "Kill 2 Robots", ""}));
    // The reward is 300 coins a level, so level 4 gives 4 * 300 = 1200.
    EXPECT_EQ(m.Levelreward_txt->text, "Level Reward <color=#FF0000FF> 1200</color> coins");
}

TEST_F(MenuScriptTest, ShowroomHidesAllAfter035AndShowsTheChosenOneAfter037) {
    MenuScript& m = open();
    m.DinoSelection1();
    m.DinoSelection(3);
    // The three checks fall at about 0.33, 0.355 and 0.375 s, on either side of the hiding at 0.35
    // s and the showing at 0.37 s. The middle one sees the short gap in which no dinosaur is
    // visible.
    w.runFor(0.33f);
    EXPECT_TRUE(shown(m.Dinosaurs[0])) << "nothing changes before 0.35 s";
    w.runFor(0.025f);
    for (const auto& d : m.Dinosaurs) EXPECT_FALSE(d->activeSelf());
    w.runFor(0.02f);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(m.Dinosaurs[i]->activeSelf(), i == 3) << i;
}

TEST_F(MenuScriptTest, EscapeIsTheBackButtonOfThePageOnTop) {
    MenuScript& m = open();
    press("set_btn");
    EXPECT_TRUE(shown(m.Settings_Ui));
    rexo::Input& in = rexo::Input::current();
    // Key down and key up arrive in the same frame, so the key is released again and the later
    // Escape counts as a new press.
    in.post(rexo::InputEvent::keyDown(rexo::Key::Escape));
    in.post(rexo::InputEvent::keyUp(rexo::Key::Escape));
    w.step();
    EXPECT_TRUE(in.backClaimed()) << "the exit popup leaves a used press alone";
    // Waits out the click guard as well, since Escape works through the page's back button;
    // otherwise the second press might be ignored for the wrong reason.
    w.runFor(0.75f);
    EXPECT_FALSE(shown(m.Settings_Ui));
    EXPECT_TRUE(shown(m.Menu_Ui));
    in.post(rexo::InputEvent::keyDown(rexo::Key::Escape));
    w.runFor(0.75f);
    EXPECT_TRUE(shown(m.Menu_Ui)) << "the main page has no back button";
}

TEST_F(MenuScriptTest, KeyboardFocusReachesTheButtonsOfThePageOnTop) {
    w->subsystem<rexo::UiSystem>();
    MenuScript& m = open();
    w.runFor(2);  // the entry animation has landed
    rexo::Input& in = rexo::Input::current();
    auto key = [&](rexo::Key k) {
        in.post(rexo::InputEvent::keyDown(k));
        in.post(rexo::InputEvent::keyUp(k));
        w.step();
    };
    // A set, because twelve Tabs may come round to the same button again and the order of focus
    // does not matter here.
    std::set<std::string> reached;
    for (int i = 0; i < 12; ++i) {
        key(rexo::Key::Tab);
        if (rexo::Button* b = rexo::UiSystem::current().focused()) reached.insert(b->gameObject().name());
    }
    for (const char* name : {"MenuPlay", "ls_selection", "set_btn", "rateBtn"})
        EXPECT_TRUE(reached.count(name)) << name;
    while (rexo::UiSystem::current().focused()->gameObject().name() != "MenuPlay") key(rexo::Key::Tab);
    // The loop above has stopped on MenuPlay, so Return must act as a click on it and open the
    // showroom.
    key(rexo::Key::Return);
    w.runFor(0.75f);
    EXPECT_TRUE(shown(m.Upgrade_Ui)) << "Return presses the focused button";
}

TEST_F(MenuScriptTest, BackWithAnEmptyHistoryLandsOnTheMainPage) {
    MenuScript& m = open();
    // Opens the showroom directly, past the buttons, so no page is pushed on the history.
    m.DinoSelIn();
    press("Back_btn");
    EXPECT_TRUE(shown(m.Menu_Ui));
}

TEST_F(MenuScriptTest, QualityFollowsGraphicsMemoryUnlessThePlayerChoseOne) {
    // Up to 260 MB gives level 0 and anything above gives 1; a reported 0 also ends up at the low
    // level.
    const struct {
        int memory;
        int want;
    } cases[] = {{260, 0}, {261, 1}, {0, 0}, {4096, 1}};
    for (const auto& c : cases) EXPECT_EQ(MenuScript::StartQuality(c.memory), c.want) << c.memory;
    // Just above the limit, so a start that skips the rule can be noticed. Settings are global, so
    // the test ends by writing a value below the limit.
    rexo::Settings::global().set("device.graphics_memory_mb", "261");
    open();
    EXPECT_EQ(rexo::Quality::level(), 1) << "the rule runs at the menu's start";
    press("set_btn");
    press("QualityBtn");
    EXPECT_EQ(rexo::Quality::level(), 0);
    EXPECT_EQ(Prefs::GetInt(MenuScript::QualityKey, -1), 0);
    // By memory alone 4096 would give 1; the 0 stored by the button overrides it.
    EXPECT_EQ(MenuScript::StartQuality(4096), 0) << "the stored choice wins";
    rexo::Settings::global().set("device.graphics_memory_mb", "256");
}

TEST_F(MenuScriptTest, SoundToggleIsNotStoredAndComesBackOnInTheNextScene) {
    MenuScript& m = open();
    rexo::AudioSystem& audio = w->subsystem<rexo::AudioSystem>();
    press("set_btn");
    // The fixture switched the sound off, so it is the menu's own toggle that has turned it on.
    EXPECT_TRUE(Sound_RS::Sound);
    press("SoundBtn");
    EXPECT_FALSE(Sound_RS::Sound);
    EXPECT_EQ(audio.globalVolume(), 0);
    EXPECT_EQ(parts().settings.soundCaption->text, "Sound off");
    press("SoundBtn");
    EXPECT_TRUE(Sound_RS::Sound);
    EXPECT_EQ(audio.globalVolume(), 1);
    // Leaves the sound off, so the reload below has something to reset.
    press("SoundBtn");
    (void)m;
    open();  // the next scene's toggle starts while the sound is off
    press("set_btn");
    EXPECT_TRUE(Sound_RS::Sound);
    EXPECT_EQ(audio.globalVolume(), 1);
    EXPECT_EQ(parts().settings.soundCaption->text, "Sound on");
}

TEST_F(MenuScriptTest, FullScreenSwitchIsStoredAndAppliedAtTheNextStart) {
    open();
    press("set_btn");
    // The starting mode is not assumed; what follows is checked against it.
    const bool before = rexo::Display::fullScreen();
    press("FullScreenBtn");
    EXPECT_EQ(rexo::Display::fullScreen(), !before);
    EXPECT_EQ(Prefs::GetInt(MenuScript::FullScreenKey, -1), before ? 0 : 1);
    // Puts the display back without touching the stored choice. If the mode flips again after the
    // reload, only the preference can have done it.
    rexo::Display::setFullScreen(before);
    open();
    EXPECT_EQ(rexo::Display::fullScreen(), !before);
    // The display mode outlives the scene and would carry over into later tests.
    rexo::Display::setFullScreen(false);
}

}  // namespace
}  // namespace game
