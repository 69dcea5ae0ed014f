/*
 * Runs the start of the game and its scene changes in a simulated world, with near-empty scenes in
 * place of the real ones. The boot scene creates the ad manager, which shows a loading screen and
 * starts the menu load after a wait; later moves name their target in Loading_RS::levelName and
 * pass through the "Loading" scene. The tests step frames and compare the order in which scenes
 * were loaded, the state of the ad manager and the stored preferences. That name, the manager's
 * instance and the time scale are static, so they are shared across worlds and the boot helper
 * sets the name before it loads anything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/kv_store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/LevelTable.h"
#include "game/level/PlayArea.h"
#include "game/menu/DirectLevelStart.h"
#include "game/menu/MenuScript.h"
#include "game/services/AdManager.h"
#include "game/state/DontDestroyOnLoad.h"
#include "game/state/Loading_RS.h"
#include "game/state/MyGameprefs.h"
#include "support/test_world.h"

using game::AdManager;
using game::Loading_RS;
using rexo::World;
using rexo::testing::TestWorld;

namespace {
// The boot scene holds the service object with its loading screen; "Menu", "Loading" and a level follow.
void addTestScenes(World& world) {
    // The order of these calls fixes the positions that the tests compare: Boot 0, Menu 1, Loading
    // 2, Ingame_BK 3. The loading screen starts inactive under the service object, so it lives and
    // moves between scenes together with it.
    world.scenes().addScene("Boot", [](World& w) {
        rexo::GameObject& service = w.createObject("service");
        service.addComponent<game::DontDestroyOnLoad>();
        auto& ads = service.addComponent<AdManager>();
        rexo::GameObject& loading = w.createObject("LoadingScreen", &service.transform(), false);
        ads.Loading = &loading;
        ads.LoadingTxt = &w.createObject("caption", &loading.transform()).addComponent<rexo::Text>();
        ads.LoadingBar = &w.createObject("bar", &loading.transform()).addComponent<rexo::Image>();
    });
    world.scenes().addScene("Menu", [](World& w) { w.createObject("menu"); });
    world.scenes().addScene("Loading",
                            [](World& w) { w.createObject("transit").addComponent<Loading_RS>(); });
    world.scenes().addScene("Ingame_BK", [](World& w) { w.createObject("level"); });
}

struct Boot {
    TestWorld w;
    std::vector<int> loaded;  // build positions of the scenes loaded after boot
    Boot() {
        // A passed transit leaves this static at " ", so it is set again before every boot.
        Loading_RS::levelName = "Menu";
        addTestScenes(*w);
        w->scenes().loadNow(0);
        // Subscribed after the boot scene is loaded, which keeps position 0 out of the list. The
        // callback holds this object's address, so a Boot must stay where it was constructed.
        w->scenes().subscribeLoaded([this](int index) { loaded.push_back(index); });
    }
    AdManager& ads() { return *AdManager::instance; }
    bool loadingShown() { return ads().Loading->activeSelf(); }
    const std::string& scene() { return w->scenes().activeName(); }
};
}  // namespace

TEST(Boot, WithoutConfigurationTheMenuLoadStartsAtThreeSecondsOnce) {
    Boot boot;
    boot.w.step();
    // The object was created as "service"; by the first frame it carries the name "AdManager".
    EXPECT_EQ(boot.ads().gameObject().name(), "AdManager");
    EXPECT_TRUE(boot.loadingShown());
    // One frame plus 2.9 s is still short of three seconds, and the further 0.15 s passes it. The
    // ten seconds after that would expose a second load.
    boot.w.runFor(2.9f);
    EXPECT_FALSE(boot.ads().IsMenuLoaded);
    boot.w.runFor(0.15f);
    EXPECT_TRUE(boot.ads().IsMenuLoaded);
    boot.w.runFor(10);
    EXPECT_EQ(boot.loaded, std::vector<int>{1});
    EXPECT_EQ(boot.scene(), "Menu");
    EXPECT_EQ(AdManager::instance.get(), &boot.ads());  // the service object survived
    EXPECT_FALSE(boot.loadingShown());
}

TEST(Boot, CreepingBarRisesByAThousandthPerFrameUpToItsLimit) {
    Boot boot;
    // A hundred frames at 0.001 each give 0.1, below the lowest possible limit of 0.3, so the
    // limit cannot have cut the rise short.
    boot.w.step(100);
    AdManager& ads = boot.ads();
    EXPECT_GE(ads.DummyLoadingvalue, 0.3f);
    EXPECT_LE(ads.DummyLoadingvalue, 0.7f);
    EXPECT_NEAR(ads.DummyLoadingPercentage, 0.1f, 1e-4f);
    // Compared with the same truncating cast and not with 10, because the summed float may lie
    // just under 0.1 and then give 9.
    EXPECT_EQ(ads._tempLoading, static_cast<int>(ads.DummyLoadingPercentage * 100));
    EXPECT_EQ(ads.LoadingTxt->text, "Loading " + std::to_string(ads._tempLoading) + "%");
    EXPECT_FLOAT_EQ(ads.LoadingBar->fillAmount(), ads.DummyLoadingPercentage);

    // Lowers the limit so that it is reached halfway: from 0.1 it takes about 50 of the next 100
    // frames. The bar may pass the limit by at most one step, hence the tolerance of 0.0011.
    ads.DummyLoadingvalue = 0.15f;
    boot.w.step(100);
    EXPECT_NEAR(ads.DummyLoadingPercentage, 0.15f, 0.0011f);
    EXPECT_GE(ads.DummyLoadingPercentage, 0.15f);
}

TEST(Boot, LoadFirstSceneAfterTheMenuLoadedOnlyHidesTheLoadingScreen) {
    Boot boot;
    boot.w.runFor(4);
    boot.ads().Loading->setActive(true);
    // The menu is already open, so the call must not load it again: the list still holds a single
    // 1 five seconds later.
    boot.ads().LoadFirstScene();
    EXPECT_FALSE(boot.loadingShown());
    boot.w.runFor(5);
    EXPECT_EQ(boot.loaded, std::vector<int>{1});
}

TEST(Boot, LaunchReportIsDueThreeSecondsAfterTheFirstMenuLoadOnly) {
    // Stepping frame by frame stops right at the menu load, so the three seconds are measured from
    // there and not from boot.
    Boot boot;
    while (boot.loaded.empty()) boot.w.step();
    AdManager& ads = boot.ads();
    EXPECT_TRUE(ads.IsLaunchAdChecked);
    EXPECT_FALSE(ads.IsForceHideBannerAd);
    boot.w.runFor(2.9f);
    EXPECT_TRUE(ads.isInvoking("CallForLaunchAd"));
    boot.w.runFor(0.15f);
    EXPECT_FALSE(ads.isInvoking("CallForLaunchAd"));

    // Back to the menu from a level: no second launch report.
    Loading_RS::GoThrough("Ingame_BK");
    boot.w.runFor(1);
    Loading_RS::GoThrough("Menu");
    boot.w.runFor(1);
    EXPECT_EQ(boot.scene(), "Menu");
    EXPECT_FALSE(ads.isInvoking("CallForLaunchAd"));
}

TEST(Boot, ThirdLaunchStoresThreeAndKeepsTwo) {
    // The inner worlds come and go with each launch while this outer one stays alive, so the
    // counter carries over. SessionCount holds the value from before the launch and the store the
    // value after it: on the third launch 2 and 3.
    TestWorld store;  // one store for every launch
    for (int launch = 1; launch <= 3; ++launch) {
        World world;
        addTestScenes(world);
        world.scenes().loadNow(0);
        world.frame(1.0f / 60);
        EXPECT_EQ(AdManager::instance->SessionCount, launch - 1);
        EXPECT_EQ(rexo::Prefs::GetInt("SessionCount"), launch);
    }
}

TEST(Boot, FreshInstallSetsTheConfigurationVersionToZero) {
    const struct {
        bool versionStored;
        const char* expected;
    } cases[] = {{false, "0"}, {true, ""}};
    for (const auto& c : cases) {
        TestWorld w;
        // The version has to be stored before the boot scene loads, because the result is checked
        // straight after loading, without a frame in between. With a stored "7" the field stays
        // empty; it does not take over the 7.
        if (c.versionStored) rexo::Prefs::SetString("Version", "7");
        addTestScenes(*w);
        w->scenes().loadNow(0);
        EXPECT_EQ(AdManager::instance->M_Ad_Configs.CurrentVersion, c.expected);
        EXPECT_FLOAT_EQ(AdManager::instance->M_Ad_Configs.LastAdShownTime, -90);
    }
}

TEST(Transit, LoadsTheNamedSceneThenClearsTheName) {
    const struct {
        const char* levelName;
        const char* endsIn;
    } cases[] = {{"Ingame_BK", "Ingame_BK"}, {"Menu", "Menu"}, {" ", "Loading"}};
    for (const auto& c : cases) {
        Boot boot;
        // Overrides the "Menu" that the helper has just set. The row with a single blank stands
        // for no target: the transit scene loads nothing further and stays open.
        Loading_RS::levelName = c.levelName;
        boot.w->scenes().load("Loading");
        boot.w.runFor(1);
        EXPECT_EQ(boot.scene(), c.endsIn) << '"' << c.levelName << '"';
        EXPECT_EQ(Loading_RS::levelName, " ");
    }
}

// Every move after boot goes through "Loading": a level start from the menu, home and retry from the level.
TEST(SceneMoves, LevelStartHomeAndRetry) {
    Boot boot;
    boot.w.runFor(4);
    // The 5 is expected to be gone afterwards: starting the level leaves the stored theme at 1.
    rexo::Prefs::SetInt(game::MyGameprefs::GameTheme, 5);
    boot.w.make("menuScript").addComponent<game::MenuScript>().CheckTheme();
    boot.w.runFor(1);
    EXPECT_EQ(boot.scene(), "Ingame_BK");
    EXPECT_EQ(rexo::Prefs::GetInt(game::MyGameprefs::GameTheme), 1);

    game::MenuScript::ComingForLevels = false;
    // Stops game time as a paused level would. Going home, and the retry further down, must bring
    // the scale back to 1.
    rexo::Time::setTimeScale(0);
    boot.w.make("playArea").addComponent<game::PlayArea>().HomePage();
    boot.w.runFor(1);
    EXPECT_EQ(boot.scene(), "Menu");
    EXPECT_TRUE(game::MenuScript::ComingForLevels);
    EXPECT_EQ(rexo::Time::timeScale(), 1);

    Loading_RS::GoThrough("Ingame_BK");
    boot.w.runFor(1);
    rexo::Time::setTimeScale(0);
    boot.w.make("playArea").addComponent<game::PlayArea>().RetryLevel();
    // A retry ends in the scene it began in, so a single step is taken to catch the transit scene
    // in between.
    boot.w.step();
    EXPECT_EQ(boot.scene(), "Loading");
    boot.w.runFor(1);
    EXPECT_EQ(boot.scene(), "Ingame_BK");
    EXPECT_EQ(rexo::Time::timeScale(), 1);
    // Read in order: 1 is the menu after boot, 2 3 the level start, 2 1 the way home, 2 3 the
    // level again and 2 3 the retry.
    EXPECT_EQ(boot.loaded, (std::vector<int>{1, 2, 3, 2, 1, 2, 3, 2, 3}));
}

TEST(DirectStart, StoresTheSelectionAndOpensTheLevelInsteadOfTheMenu) {
    Boot boot;
    // Both calls come after the boot scene is loaded but before its first frame, so the direct
    // start takes the place of the menu load. Running for five seconds goes past the three-second
    // wait and would show a menu that still opened.
    game::DirectLevelStart::SelectDino(4);
    game::DirectLevelStart::StartLevel(5);
    boot.w.runFor(5);
    EXPECT_EQ(boot.scene(), "Ingame_BK");
    EXPECT_EQ(boot.loaded, (std::vector<int>{2, 3}));  // "Loading", then the level; never the menu
    EXPECT_EQ(rexo::Prefs::GetInt(game::MyGameprefs::SelectedDino), 4);
    EXPECT_EQ(rexo::Prefs::GetInt(game::MyGameprefs::Current1Level), 5);
    EXPECT_EQ(rexo::Prefs::GetInt(game::MyGameprefs::UnLckLevels1), 1);  // the first-run defaults are in
    const auto& texts = game::LevelTable::Get().level(5).missionTexts;
    EXPECT_EQ(game::MenuScript::TaskTextt, texts);
    int missions = 0;
    // Unused mission slots are empty strings, and the total must leave them out. The check for
    // more than zero keeps the comparison from passing on a level without missions.
    for (const auto& t : texts) missions += t.empty() ? 0 : 1;
    EXPECT_EQ(game::MenuScript::TotalTasksInlevels, missions);
    EXPECT_GT(missions, 0);
}
