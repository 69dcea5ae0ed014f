#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/paths.h"
#include "engine/platform/settings.h"
#include "engine/platform/url_opener.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/kv_store.h"
#include "engine/ui/button.h"
#include "game/SceneRegistry.h"
#include "game/level/CityTaskScript.h"
#include "game/services/AdManager.h"
#include "game/services/ExitPopUp.h"
#include "game/services/MenuAdPage.h"
#include "game/services/RatePage.h"
#include "game/services/SharePage.h"
#include "game/services/XMLReader.h"
#include "game/state/MyGameprefs.h"
#include "support/test_world.h"

namespace {
// Loads the boot scene and steps until its configuration request has finished on its worker thread. The
// boot's wait counts only frames without a pending request, so a slow thread on a busy machine would
// otherwise hold the menu back by however many frames ran meanwhile.
void StartTheBoot(rexo::testing::TestWorld& w) {
    w->scenes().loadNow(0);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    do w.step();
    while (game::XMLReader::Instance && game::XMLReader::Instance->IsFetching() &&
           std::chrono::steady_clock::now() < giveUp);
}

// Play on the main page, select in the showroom, play on the level pager, each past the menu's click guard.
void PlayThroughTheMenu(rexo::testing::TestWorld& w) {
    for (const char* name : {"MenuPlay", "DinoPlay", "LevelPlay"}) {
        rexo::GameObject* button = rexo::GameObject::find(name);
        ASSERT_TRUE(button && button->getComponent<rexo::Button>()) << name;
        button->getComponent<rexo::Button>()->click();
        w.runFor(0.8f);
    }
}
}  // namespace

// A new player's first run on the game's own scenes: the loading screen, the menu after 3 s, and its play
// button, the showroom's select and the pager's play leading through "Loading" into the first level.
TEST(RealScenes, BootShowsTheMenuAfterThreeSecondsAndPlayStartsTheFirstLevel) {
    rexo::testing::TestWorld w;
    game::RegisterScenes(*w);
    StartTheBoot(w);
    w.runFor(2.9f);
    EXPECT_EQ(w->scenes().activeName(), "Boot");
    ASSERT_TRUE(game::AdManager::instance);
    EXPECT_TRUE(game::AdManager::instance->Loading->activeInHierarchy());
    w.runFor(1.0f);
    ASSERT_EQ(w->scenes().activeName(), "Menu");
    EXPECT_FALSE(game::AdManager::instance->Loading->activeInHierarchy());
    EXPECT_EQ(rexo::Prefs::GetString(game::MyGameprefs::UnLckDino15),
              "false");  // the menu's first-run defaults
    // The service popups wait hidden in the menu; the rate button offers the rating page.
    ASSERT_TRUE(game::MenuAdPage::instance && game::ExitPopUp::instance && game::RatePage::instance);
    EXPECT_FALSE(game::RatePage::instance->gameObject().activeSelf());
    rexo::GameObject* rate = rexo::GameObject::find("rateBtn");
    ASSERT_TRUE(rate && rate->getComponent<rexo::Button>());
    rate->getComponent<rexo::Button>()->click();
    EXPECT_TRUE(game::RatePage::instance->gameObject().activeSelf());
    game::RatePage::instance->Close();
    w.runFor(0.8f);  // the rate button's click closed the menu's click guard for 0.7 s
    rexo::Settings::global().loadFile(rexo::paths::assetDir() / "settings.json");  // the publishers' pages
    std::vector<std::string> opened;
    rexo::url::setLauncher([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    rexo::GameObject* moreGames = rexo::GameObject::find("MoreGamesBtn");
    ASSERT_TRUE(moreGames && moreGames->getComponent<rexo::Button>());
    moreGames->getComponent<rexo::Button>()->click();
    rexo::url::setLauncher(nullptr);
    EXPECT_EQ(opened.size(), 1u) << "the more-games button opens the publisher's store page";
    w.runFor(0.8f);

    PlayThroughTheMenu(w);
    w.runFor(1.2f);
    EXPECT_EQ(w->scenes().activeName(), "Ingame_BK");
    EXPECT_EQ(rexo::Prefs::GetInt(game::MyGameprefs::Current1Level), 1);
    // A level has the exit popup and the result popups, but no menu advertisement.
    EXPECT_TRUE(game::ExitPopUp::instance && game::RatePage::instance && game::SharePage::instance);
    EXPECT_FALSE(game::MenuAdPage::instance);
}

// After level 15 is won the highest unlocked level is 16, which does not exist: play starts level 15 again.
TEST(RealScenes, PlayAfterTheLastLevelIsWonStartsTheLastLevel) {
    rexo::testing::TestWorld w;
    rexo::Prefs::SetInt(game::MyGameprefs::UnLckLevels1, 16);
    game::RegisterScenes(*w);
    StartTheBoot(w);
    w.runFor(4.0f);
    ASSERT_EQ(w->scenes().activeName(), "Menu");
    PlayThroughTheMenu(w);
    w.runFor(1.2f);
    ASSERT_EQ(w->scenes().activeName(), "Ingame_BK");
    EXPECT_EQ(rexo::Prefs::GetInt(game::MyGameprefs::Current1Level), 15);
    ASSERT_TRUE(game::CityTaskScript::myScript);
    EXPECT_EQ(game::CityTaskScript::myScript->CurrentLevel, 15);
}
