/*
 * Sends page and action reports to AdManager and checks which ads are requested, shown, held back
 * or paid out, with the real AdController working over a local ad service. Page reports can
 * preload, action reports can show, and the service's request log tells the two apart. The Ads
 * fixture installs a presenter that records each showing and finishes it at once, and popup
 * handlers that note their names in opening order. Tests move time on with step and runFor,
 * because loading, delays and the display of results depend on the world's clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ad_fixture.h"
#include "engine/core/time.h"
#include "engine/platform/settings.h"
#include "engine/render/texture.h"
#include "engine/store/kv_store.h"
#include "game/services/AdController.h"
#include "game/services/AdManager.h"
#include "game/services/AdManagerHooks.h"

using adtest::AdController;
using adtest::AdManager;
using adtest::Format;
using adtest::Network;
using game::AdManagerHooks;
using game::AdPopup;
using Page = AdManager::PageType;
using Action = AdManager::Actiontype;
using Net = AdController::AdType;
using S = std::vector<std::string>;

namespace {

// An empty component: PublishPopup takes an owner besides the handler, and this serves as one.
struct Popup : rexo::Behaviour {};

// The service object with the real mediation over the local ad service; every ad put on screen is recorded
// and watched to the end.
struct Ads : ::testing::Test {
    // Must stay the first member: members are initialised in the order of declaration, and the two
    // pointers below are read from it.
    adtest::Services s;
    AdManager* ads = s.ads;
    AdController* mediation = s.mediation;
    std::vector<rexo::ads::Showing> shown;
    S opened;  // popups, in the order they opened

    void SetUp() override {
        // Replaces the empty presenter that Services set in its constructor. The showing is
        // recorded before done is called, so it is already in the list when the outcome reaches a
        // callback.
        s.service.setPresenter([this](const rexo::ads::Showing& what, rexo::ads::ViewDone done) {
            shown.push_back(what);
            done(true);
        });
        Reachable(true);
        const std::pair<AdPopup, const char*> popups[] = {{AdPopup::RatePage, "rate"},
                                                          {AdPopup::SharePage, "share"},
                                                          {AdPopup::GiftBoxPopUp, "gift"},
                                                          {AdPopup::WatchToUnlockPopUp, "unlock"},
                                                          {AdPopup::MenuAdPage, "menu ad"}};
        for (auto [kind, name] : popups) {
            auto& owner = s.w.make(name).addComponent<Popup>();
            // Each handler keeps its own copy of the name, because it runs long after this loop's
            // variables are gone.
            AdManagerHooks::PublishPopup(kind, &owner,
                                         [this, name = std::string(name)] { opened.push_back(name); });
        }
    }
    void TearDown() override {
        // The published handlers hold a pointer to this fixture, so they have to be withdrawn
        // before it is destroyed. The reachability setting is global too and is put back for the
        // tests that follow.
        AdManagerHooks::Clear();
        rexo::Settings::global().set("net.reachable", "auto");
    }
    static void Reachable(bool on) { rexo::Settings::global().set("net.reachable", on ? "on" : "off"); }
    game::Ad_Configs& config() { return ads->M_Ad_Configs; }
    // Takes a point on the clock, not a duration: at 95 s, an argument of 100 runs 5 s. The point
    // must not lie behind the current time.
    void RunUntilClock(float seconds) { s.w.runFor(seconds - rexo::Time::time()); }
    std::vector<Network> interstitialLoads() const { return s.loads(Format::Interstitial); }
    std::vector<Network> rewardedLoads() const { return s.loads(Format::Rewarded); }
};

}  // namespace

// AdDelay 90: a win at 100 s shows (first attempt), at 150 s not, at 191 s again; a held-back win leaves the
// time of the last attempt as it was. Each level starts with its InGame report, which preloads.
TEST_F(Ads, InterstitialsKeepTheConfiguredDelay) {
    config().IsAdsOn = 1;
    // Marks the rewarded preload of the first action report as already done, which keeps rewarded
    // requests out of this test.
    ads->RequestRwdFirstTime = true;
    const struct {
        float at;
        bool shows;
    } wins[] = {{100, true}, {150, false}, {191, true}};
    // Moves on only when a win shows. The win at 150 s comes 50 s after the first and is held
    // back; the one at 191 s is measured from 100 s, not from 150 s, and with 91 s is past the
    // delay.
    float lastShown = config().LastAdShownTime;
    size_t shows = 0;
    for (const auto& win : wins) {
        // Reporting the page five seconds ahead gives the requested ad time to load before the
        // win.
        RunUntilClock(win.at - 5);
        ads->RunActions(Page::InGame, 1, 0);
        RunUntilClock(win.at);
        ads->RunActions(Action::Lvl_Win, 1, 0);
        // Read before the step, because the manager notes the time during the report and the step
        // moves the clock on.
        const float now = rexo::Time::time();
        s.w.step();
        if (win.shows) lastShown = now, ++shows;
        EXPECT_EQ(shown.size(), shows) << win.at;
        EXPECT_FLOAT_EQ(config().LastAdShownTime, lastShown) << win.at;
    }
    EXPECT_EQ(shown.front().network, Network::Admob);
    EXPECT_EQ(shown.front().format, Format::Interstitial);
}

TEST_F(Ads, NoInterstitialWithoutARequestSinceTheLastRebuild) {
    config().IsAdsOn = 1;
    RunUntilClock(100);
    ads->RunActions(Page::InGame, 1, 0);
    s.w.runFor(2);
    // Rebuilding the rotation sets the request index back to -1, so the request made by the page
    // report above no longer counts, although there was time for its ad to load.
    ads->SetInitialAdIndex();  // as the configuration's "AdType" does
    // Has to be read after the rebuild, which itself resets the time of the last ad.
    const float before = config().LastAdShownTime;
    ads->RunActions(Action::Lvl_Win, 1, 0);
    s.w.step();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(ads->AdIndexAtRAdsList, -1);
    EXPECT_FLOAT_EQ(config().LastAdShownTime, before);
}

TEST_F(Ads, TheLaunchReportShowsOncePerRun) {
    config().IsAdsOn = 1;
    config().M_Ad_ButtonAction[0].IsActive = true;
    ads->RunActions(Page::InGame, 1, 0);
    s.w.runFor(2);
    // A page report leaves this flag alone; it takes an action report to set it, as checked below.
    EXPECT_FALSE(ads->RequestRwdFirstTime);
    ads->RunActions(Action::Launch_Ad, 1, 0);
    s.w.step();
    EXPECT_EQ(shown.size(), 1u);
    // The switch is turned off by its own showing, and this is what limits the launch ad to one
    // per run.
    EXPECT_FALSE(config().ActionOn(Action::Launch_Ad));
    // The first action report of the run also preloads a rewarded video.
    EXPECT_TRUE(ads->RequestRwdFirstTime);
    EXPECT_EQ(rewardedLoads(), std::vector<Network>{Network::Admob});

    // By now the delay has long passed, so only the action's own switch can be holding the ad
    // back.
    RunUntilClock(500);
    const float before = config().LastAdShownTime;
    ads->RunActions(Action::Launch_Ad, 1, 0);
    EXPECT_FLOAT_EQ(config().LastAdShownTime, before);
    EXPECT_EQ(rewardedLoads().size(), 1u);
}

TEST_F(Ads, AdsOffRequestsAndShowsNothing) {
    config().IsAdsOn = 0;
    // With all the action switches on, the main switch is the only thing left that can stop the
    // ads.
    for (auto& a : config().M_Ad_ButtonAction) a.IsActive = true;
    for (Page p : {Page::InGame, Page::Menu, Page::LvlSelection, Page::Upgrade}) ads->RunActions(p, 1, 0);
    const float before = config().LastAdShownTime;
    ads->RunActions(Action::Lvl_Win, 1, 0);
    ads->RunActions(Action::Lvl_Fail, 1, 0);
    s.w.runFor(2);
    EXPECT_EQ(ads->AdIndexAtRAdsList, -1);
    EXPECT_TRUE(interstitialLoads().empty());
    EXPECT_TRUE(shown.empty());
    EXPECT_FLOAT_EQ(config().LastAdShownTime, before);
}

// Which page reports preload an interstitial, and on which network first.
TEST_F(Ads, PageReportsPreloadOnTheFirstNetworkOfTheRotation) {
    config().IsAdsOn = 1;
    const struct {
        Page page;
        Action needs;  // the action switch that must be on (InGame needs none)
        // Code 1 stands for Admob, 2 for UnityAds and 3 for IronSource; 7 belongs to no network. A
        // rotation of 7 and 1 expects no request at all, so an unknown first code is not skipped
        // in favour of the next.
        std::vector<int32_t> rotation;
        std::vector<Network> first;
    } cases[] = {
        {Page::InGame, Action::Launch_Ad, {1, 2}, {Network::Admob}},
        {Page::InGame, Action::Launch_Ad, {2, 1}, {Network::UnityAds}},
        {Page::InGame, Action::Launch_Ad, {3}, {Network::IronSource}},
        {Page::InGame, Action::Launch_Ad, {7, 1}, {}},
        {Page::Menu, Action::Menu_Play, {1}, {Network::Admob}},
        {Page::LvlSelection, Action::LvlSelection_Play, {1}, {Network::Admob}},
        {Page::Upgrade, Action::Upgrade_Play, {1}, {Network::Admob}},
        {Page::Pause, Action::Launch_Ad, {1}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(game::ads::kPageNames[game::ads::Index(c.page)]);
        // A separate set of services for each row gives it an empty request log and an untouched
        // rotation index.
        adtest::Services fresh;
        AdManager& m = *fresh.ads;
        m.M_Ad_Configs.IsAdsOn = 1;
        m.M_Ad_Configs.RotationAdsList = c.rotation;
        for (auto& a : m.M_Ad_Configs.M_Ad_ButtonAction) a.IsActive = false;
        // Pages other than InGame are first reported with all switches off and must load nothing,
        // then again with their own switch on. Pause stays without a request in both cases.
        if (c.page != Page::InGame) {
            m.RunActions(c.page, 1, 0);
            fresh.w.step();
            EXPECT_TRUE(fresh.loads(Format::Interstitial).empty()) << "switch off";
            m.M_Ad_Configs.M_Ad_ButtonAction[game::ads::Index(c.needs)].IsActive = true;
        }
        fresh.mediation->RequestInterstitialLoopCheckCount = 5;
        m.RunActions(c.page, 1, 0);
        fresh.w.step();
        const auto loads = fresh.loads(Format::Interstitial);
        // Only the first request is compared, since others may follow it: Admob then UnityAds is
        // cut down to Admob. The min keeps the range valid when nothing was requested and yields
        // an empty list.
        EXPECT_EQ(std::vector<Network>(loads.begin(), loads.begin() + std::min<size_t>(1, loads.size())),
                  c.first);
        if (!c.first.empty()) {
            EXPECT_EQ(m.AdIndexAtRAdsList, 0);
        }
    }
}

TEST_F(Ads, PopupsAfterAResult) {
    const struct {
        const char* name;
        bool reachable;
        const char* isRated;  // nullptr: never stored
        int unlockWatched;
        Page page;
        // Compared as a whole, so the order of opening counts as well as the set of popups.
        S expected;
    } cases[] = {
        {"level 5 completed: rating and gift box", true, nullptr, 0, Page::LCPage, {"rate", "gift"}},
        {"rated already: sharing instead", true, "true", 0, Page::LCPage, {"share", "gift"}},
        {"no network: nothing", false, nullptr, 0, Page::LCPage, {}},
        {"failed: watch-to-unlock even when watched", true, nullptr, 1, Page::LFPage, {"unlock"}},
        {"failed without network: nothing", false, nullptr, 0, Page::LFPage, {}},
    };
    for (const auto& c : cases) {
        Reachable(c.reachable);
        // The stored value outlasts a row, so it is deleted first; otherwise the "true" of the
        // second row would still hold in the later ones.
        rexo::Prefs::DeleteKey("IsRated");
        if (c.isRated) rexo::Prefs::SetString("IsRated", c.isRated);
        rexo::Prefs::SetInt("UpgradeSingleItemWatch", c.unlockWatched);
        // The lists hold level numbers and are the same for all rows, which report level 5. The
        // failed rows therefore also show that rating, sharing and gift popups do not open on
        // LFPage.
        config().RatingPopInLevels = {2, 5};
        config().SharingPopInLevels = {5};
        config().GiftPopInLevels = {5};
        config().WatchToUnlockPopList_LF = {5};
        opened.clear();
        ads->RunActions(c.page, 5, 0);
        EXPECT_EQ(opened, c.expected) << c.name;
    }
}

TEST_F(Ads, WatchToUnlockAfterACompletedLevelOnlyWhileNotWatched) {
    config().WatchToUnlockPopList_LC = {3};
    // Unlike on the page for a failed level, a stored 1 suppresses the popup here.
    for (int watched : {0, 1}) {
        rexo::Prefs::SetInt("UpgradeSingleItemWatch", watched);
        opened.clear();
        ads->RunActions(Page::LCPage, 3, 0);
        EXPECT_EQ(opened, watched ? S{} : S{"unlock"});
    }
    // A result of 0 means that neither a rating nor a sharing popup was due for this level.
    EXPECT_EQ(ads->CheckAndDisplayRateNSharePopUp(3), 0);
}

TEST_F(Ads, TheMenuAdvertisementShowsOncePerRunWhenItsPictureIsThere) {
    config().IsMenuAdOn = 1;
    // The report without a picture must not use up the one showing of the run; the later report
    // with a picture still opens the popup.
    ads->RunActions(Page::Menu, 1, 0);
    EXPECT_EQ(opened, S{});  // no picture yet
    EXPECT_FALSE(ads->IsForceHideBannerAd);
    const uint8_t pixel[4] = {255, 255, 255, 255};
    ads->MenuAdTexture = rexo::Texture::fromRgba(1, 1, pixel);
    ads->RunActions(Page::Menu, 1, 0);
    ads->RunActions(Page::Menu, 1, 0);
    EXPECT_EQ(opened, S{"menu ad"});
    EXPECT_TRUE(ads->IsMenuAdShown);
}

TEST_F(Ads, PreferenceOrdersFromTheRotationLists) {
    // Code 9 has no network and is dropped, which leaves Unity and IronSource in the order of the
    // list.
    config().RotationAdsList = {2, 9, 3};
    config().RotationVideoAdsList = {3, 1};
    // Unity's code 2 is left out of the banner order, so three codes give two networks.
    config().RotationBannerAdsList = {1, 2, 3};
    // Moved off its starting value so that the return to 0 is visible. The other two indexes go
    // back to -1 instead.
    ads->AdIndexAtBannerAdsList = 1;
    ads->SetInitialAdIndex();
    EXPECT_EQ(mediation->Interstital_Pref_Order, (std::vector<Net>{Net::Unity, Net::IronSource}));
    EXPECT_EQ(mediation->possibleInterstitialRequestTypeCount, 2);
    EXPECT_EQ(mediation->Rewarded_Pref_Order, (std::vector<Net>{Net::IronSource, Net::Admob}));
    // The order has two networks but only one is counted, because IronSource loads its rewarded
    // videos without being asked.
    EXPECT_EQ(mediation->possibleRewardedRequestTypeCount, 1);
    EXPECT_EQ(mediation->Banner_Pref_Order, (std::vector<Net>{Net::Admob, Net::IronSource}));
    EXPECT_EQ(mediation->possibleBannerRequestTypeCount, 2);
    EXPECT_EQ(ads->AdIndexAtRAdsList, -1);
    EXPECT_EQ(ads->AdIndexAtVideoRAdsList, -1);
    EXPECT_EQ(ads->AdIndexAtBannerAdsList, 0);
    EXPECT_TRUE(ads->IsForceHideBannerAd);
    // The negative delay lets the first ad through early: with a delay of 90 the value is -90, so
    // 90 s already count as passed at clock zero.
    EXPECT_FLOAT_EQ(config().LastAdShownTime, -static_cast<float>(config().AdDelay));

    ads->RequestRewardVideo();  // first code 3: IronSource loads by itself, nothing is requested
    s.w.runFor(1);
    // rewardedLoads() leaves out IronSource's own reloads, so an empty list means that no other
    // network was asked. The index still moves to 0.
    EXPECT_TRUE(rewardedLoads().empty());
    EXPECT_EQ(ads->AdIndexAtVideoRAdsList, 0);
}

TEST_F(Ads, RewardedVideosAndTheirOutcome) {
    S outcomes;
    // Makes callbacks that write to the one shared list under their own label, so the list shows
    // which of them was answered.
    auto callback = [&](const char* who) {
        return [&outcomes, who](bool rewarded) {
            outcomes.push_back(std::string(who) + (rewarded ? " yes" : " no"));
        };
    };
    // No video anywhere: the toast, and no outcome.
    s.failEverywhere();
    ads->RequestRewardVideo();
    s.w.runFor(2);
    ads->ShowRewardVideoWithCallback(callback("none"));
    s.w.step();
    EXPECT_EQ(s.toastText(), "Reward Ad not available at this time");

    // A second show replaces the callback still waiting; an outcome reaches it once.
    ads->ShowRewardVideoWithCallback(callback("first"));
    ads->ShowRewardVideoWithCallback(callback("second"));
    // The first outcome uses up the waiting callback, so the "false" after it reaches nobody. The
    // replaced callbacks, "none" and "first", are never answered.
    ads->VideoWatchedSuccessfully(true);
    ads->VideoWatchedSuccessfully(false);
    EXPECT_EQ(outcomes, S{"second yes"});

    // Without a callback the outcome is announced by a toast. Its text is compared exactly,
    // including the spaces at both ends.
    ads->ShowRewardVideoAd();
    ads->VideoWatchedSuccessfully(true);
    s.w.step();
    EXPECT_EQ(s.toastText(), " Rewarded ");
}

// A video watched to the end on the network of the rotation pays its screen.
TEST_F(Ads, ARewardedVideoPaysThroughItsCallback) {
    std::vector<bool> outcomes;
    ads->RunActions(Action::Lvl_Fail, 1, 0);  // the first action report preloads
    // Gives the preloaded video time to arrive; a show without a loaded video would only bring up
    // the toast.
    s.w.runFor(2);
    ads->ShowRewardVideoWithCallback([&](bool rewarded) { outcomes.push_back(rewarded); });
    s.w.runFor(1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].network, Network::Admob);
    EXPECT_EQ(shown[0].format, Format::Rewarded);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
}

TEST_F(Ads, DelayedCreditPaysAfterItsWait) {
    struct Credit {
        int coins;
        game::ads::RewardDescType desc;
        game::ads::RewardType type;
    };
    std::vector<Credit> credits;
    // The handler refers to the local list, so it must not be called after this test; Clear in
    // TearDown withdraws it.
    AdManagerHooks::PublishCoinCredit([&](int coins, game::ads::RewardDescType d, game::ads::RewardType t) {
        credits.push_back({coins, d, t});
    });
    ads->startRoutine(ads->AddCoinsWithDelay(2, 150, AdManager::RewardDescType::Sharing));
    // The two runs end at 1.9 s and 2.1 s, on either side of the 2 s wait, which leaves room for
    // the length of a frame.
    s.w.runFor(1.9f);
    EXPECT_TRUE(credits.empty());
    s.w.runFor(0.2f);
    ASSERT_EQ(credits.size(), 1u);
    EXPECT_EQ(credits[0].coins, 150);
    EXPECT_EQ(credits[0].desc, AdManager::RewardDescType::Sharing);
    // The type is not among the arguments passed above; the routine fills in Coins by itself.
    EXPECT_EQ(credits[0].type, AdManager::RewardType::Coins);
}
