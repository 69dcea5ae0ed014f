/*
 * Lets the autoplay bot run out of time on level 1, once with ads filling and once without, and
 * checks how the continue offer ends. The fixture's constructor prepares settings, scenes and fill
 * rate, play() then steps the world and notes whether the toast was seen, and the tests read the
 * result from the bot's summary text. The summary is read after Finished() has been asserted.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/platform/paths.h"
#include "engine/platform/settings.h"
#include "engine/scene/scene_manager.h"
#include "engine/sdk/ads/ad_service.h"
#include "engine/ui/text.h"
#include "game/SceneRegistry.h"
#include "game/bot/Autoplay.h"
#include "game/level/GameTimerHandler.h"
#include "game/level/PlayArea.h"
#include "game/menu/DirectLevelStart.h"
#include "game/services/ToastHandler.h"
#include "support/test_world.h"

namespace {

// The bot left standing on level 1 with its clock cut short, as `--autoplay --levels 1-1` with
// "bot.stand_still" plays it.
struct StandingBot {
    rexo::testing::TestWorld w;
    // Optional, so that it can be built in the constructor body once the settings are loaded and
    // the scenes registered.
    std::optional<game::Autoplay> autoplay;
    bool toastSeen = false;

    explicit StandingBot(float fill) {
        rexo::Settings::global().loadFile(rexo::paths::assetDir() / "settings.json");  // the ad ids
        rexo::Settings::global().set("bot.stand_still", "true");
        game::RegisterScenes(*w);
        autoplay.emplace(*w, std::make_pair(1, 1));
        w->scenes().loadNow(0);
        game::DirectLevelStart::StartLevel(1);
        rexo::ads::AdService& service = rexo::ads::AdService::of(*w);
        // The same rate goes to the three networks, so at 0 none of them is left to step in for
        // another.
        for (auto n :
             {rexo::ads::Network::Admob, rexo::ads::Network::UnityAds, rexo::ads::Network::IronSource})
            service.rules(n).fillRate = fill;
    }
    // The settings are global and outlive the fixture, so the bot is allowed to move again for
    // later tests.
    ~StandingBot() { rexo::Settings::global().set("bot.stand_still", "false"); }

    // Plays until the bot has left the result page; each time the clock has more than a few seconds left it
    // is cut to one, so that the level fails soon.
    void play() {
        // At most 7200 steps: a bot that gets stuck ends the loop and fails the Finished()
        // assertion instead of hanging the run.
        for (int frame = 0; frame < 60 * 120 && !autoplay->Finished(); ++frame) {
            auto* timer = game::GameTimerHandler::myScript.get();
            auto* level = game::PlayArea::mYScript.get();
            // The upper bound lets a fresh 60-second clock run below 59 before it is cut. The
            // lower bound stops a clock already set to 1 from being set again, which would keep it
            // from reaching 0.
            if (w->clock().unscaledTime() > 6 && timer && level && level->Is_GameStarted &&
                !timer->Is_LevelFail && timer->mf_LevelCompleteTimer > 3 && timer->mf_LevelCompleteTimer < 59)
                timer->mf_LevelCompleteTimer = 1;
            auto* toast = game::ToastHandler::Instance.get();
            // Sampled at each frame and latched, because the toast may be gone by the time play()
            // returns.
            if (toast && toast->ToastObj && toast->ToastObj->activeInHierarchy() &&
                toast->ToastTxt->text == "Reward Ad not available at this time")
                toastSeen = true;
            w.step();
        }
    }
};

}  // namespace

// The first time-out is answered by a video and brings 60 seconds. play() cuts that clock as well,
// so a second time-out follows and ends the level.
TEST(ContinueOffer, AWatchedVideoBuysSixtySecondsOnce) {
    StandingBot bot(1);
    bot.play();
    ASSERT_TRUE(bot.autoplay->Finished());
    std::string summary = bot.autoplay->Summary();
    EXPECT_NE(summary.find("\"continues\":1"), std::string::npos) << summary;
    EXPECT_NE(summary.find("\"secondsAfterContinue\":60"), std::string::npos) << summary;
    EXPECT_NE(summary.find("\"video\":\"rewarded\""), std::string::npos) << summary;
    EXPECT_NE(summary.find("\"outcome\":\"fail\""), std::string::npos) << "the second failure is declined";
    EXPECT_FALSE(bot.toastSeen);
}

TEST(ContinueOffer, WithoutAVideoTheToastShowsAndTheFailPageFollows) {
    StandingBot bot(0);
    bot.play();
    ASSERT_TRUE(bot.autoplay->Finished());
    std::string summary = bot.autoplay->Summary();
    EXPECT_TRUE(bot.toastSeen);
    EXPECT_NE(summary.find("\"continues\":0"), std::string::npos) << summary;
    EXPECT_NE(summary.find("\"video\":\"unavailable\""), std::string::npos) << summary;
    // Searched as one string, so the two keys must stand side by side in this order.
    EXPECT_NE(summary.find("\"outcome\":\"fail\",\"reason\":\"time\""), std::string::npos) << summary;
}
