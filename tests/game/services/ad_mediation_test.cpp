/*
 * Drives the ad manager through a simulated ad service and checks which networks it asks for
 * interstitials and rewarded videos, in what order, and what the game hears back. A test builds a
 * Services world, sets preference orders, failure rates or a presenter that plays the part of the
 * viewer, and then runs simulated time so that loads, shows and closes can arrive. Results are
 * read from the list of load requests, the collected reward outcomes and the manager's own flags
 * and counters. Orders, limits and rates have to be in place before the request they are meant
 * for.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ad_fixture.h"
#include "engine/platform/app_pause.h"

using namespace adtest;

namespace {

// The ad manager's first request of a walk: the counter reset, then the first network of the order.
void RequestFirst(AdController& m, Format f) {
    if (f == Format::Interstitial) {
        // The walk stops at a limit on this counter, so a count left from an earlier walk would
        // use up the requests of the new one.
        m.RequestInterstitialLoopCheckCount = 0;
        // The order must not be empty: front() on an empty vector is undefined.
        switch (m.Interstital_Pref_Order.front()) {
            case AdType::Admob:
                m.RequestAdmobInterstitial();
                break;
            case AdType::Unity:
                m.LoadUnity_InterstitialAd();
                break;
            case AdType::IronSource:
                m.RequestIronSourceInterstitialAd();
                break;
        }
    } else {
        m.RequestRewardedLoopCheckCount = 0;
        if (m.Rewarded_Pref_Order.front() == AdType::Admob) m.RequestAdmobRewardedAd();
        if (m.Rewarded_Pref_Order.front() == AdType::Unity) m.LoadUnity_RewardedAd();
    }
}

}  // namespace

// Every network fails to load: the walk goes on from the network after the failed one until it has made
// its count of requests; an IronSource failure ends it.
TEST(AdMediation, FallbackWalksOverThePreferenceOrder) {
    struct Walk {
        const char* name;
        Format format;
        std::vector<AdType> order;
        // The limit on requests, set apart from the order's length: the last case has two networks
        // and a limit of 1.
        int count;
        std::vector<Network> expected;
    };
    // "rotation 3,1" may make 2 requests but expects one load, because the IronSource failure ends
    // the walk before AdMob's turn.
    const std::vector<Walk> walks = {
        {"rotation 1,2,3",
         Format::Interstitial,
         {AdType::Admob, AdType::Unity, AdType::IronSource},
         3,
         {Network::Admob, Network::UnityAds, Network::IronSource}},
        {"rotation 2,1",
         Format::Interstitial,
         {AdType::Unity, AdType::Admob},
         2,
         {Network::UnityAds, Network::Admob}},
        {"rotation 3,1", Format::Interstitial, {AdType::IronSource, AdType::Admob}, 2, {Network::IronSource}},
        {"rewarded 1,2",
         Format::Rewarded,
         {AdType::Admob, AdType::Unity},
         2,
         {Network::Admob, Network::UnityAds}},
        {"rewarded 3,1 counts 1", Format::Rewarded, {AdType::IronSource, AdType::Admob}, 1, {Network::Admob}},
    };
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.name);
        Services s;
        s.failEverywhere();
        AdController& m = *s.mediation;
        if (walk.format == Format::Interstitial) {
            m.Interstital_Pref_Order = walk.order;
            m.possibleInterstitialRequestTypeCount = walk.count;
        } else {
            // The rewarded walk starts from AdMob; the order decides where it goes next.
            m.Rewarded_Pref_Order = walk.order;
            m.possibleRewardedRequestTypeCount = walk.count;
            m.RequestRewardedLoopCheckCount = 0;
            m.RequestAdmobRewardedAd();
        }
        if (walk.format == Format::Interstitial) RequestFirst(m, walk.format);
        // Each failure arrives after some simulated time and sets off the next request, so the run
        // has to outlast a walk over three networks.
        s.w.runFor(3);
        EXPECT_EQ(s.loads(walk.format), walk.expected);
        int made = walk.format == Format::Interstitial ? m.RequestInterstitialLoopCheckCount
                                                       : m.RequestRewardedLoopCheckCount;
        // The counter has to agree with the loads that reached a network: 1 for "rotation 3,1",
        // not its limit of 2.
        EXPECT_EQ(made, static_cast<int>(walk.expected.size()));
        EXPECT_FALSE(walk.format == Format::Interstitial ? m.IsInterstitialAdRequested
                                                         : m.IsRewardAdRequested);
    }
}

TEST(AdMediation, ALoadedAdmobInterstitialIsNotRequestedAgain) {
    Services s;
    AdController& m = *s.mediation;
    m.RequestAdmobInterstitial();
    s.w.runFor(1);
    // The pointer is tested first because IsLoaded needs an object, and ASSERT ends the test
    // before the lines below use it.
    ASSERT_TRUE(m.AdmobInterstitialAd && m.AdmobInterstitialAd->IsLoaded());
    m.IsInterstitialAdRequested = false;  // even with the slot free, the loaded object answers
    // Read before the second request, so the comparison does not depend on how the first one was
    // counted.
    int counted = m.RequestInterstitialLoopCheckCount;
    m.RequestAdmobInterstitial();
    s.w.runFor(1);
    EXPECT_EQ(s.loads(Format::Interstitial).size(), 1u);
    EXPECT_EQ(m.RequestInterstitialLoopCheckCount, counted);
    EXPECT_TRUE(m.AdmobInterstitialAd->IsLoaded());
}

// AdMob stands last in the order but is the one network with an ad, so the show asked of Unity Ads
// has to search the order until it finds it.
TEST(AdMediation, AShowFallsBackToTheFirstLoadedNetworkOfTheOrder) {
    Services s;
    AdController& m = *s.mediation;
    m.Interstital_Pref_Order = {AdType::IronSource, AdType::Unity, AdType::Admob};
    std::vector<Network> shown;
    // Takes the place of the ad page: it notes the network and reports the view as finished at
    // once, so the closed event needs no player input.
    s.service.setPresenter([&](const rexo::ads::Showing& what, rexo::ads::ViewDone done) {
        shown.push_back(what.network);
        done(true);
    });
    m.RequestAdmobInterstitial();
    s.w.runFor(1);
    m.Show_UnityInterstitialAd();  // rotation code 2, but Unity Ads has nothing
    s.w.runFor(1);
    EXPECT_EQ(shown, std::vector<Network>{Network::Admob});
    // Unlike a rewarded video, a closed interstitial does not ask for the next one.
    EXPECT_FALSE(m.IsInterstitialAdRequested);
    EXPECT_EQ(m.AdmobInterstitialAd, nullptr) << "the closed AdMob interstitial is destroyed";
    m.ShowAdmobInterstitial();  // nothing loaded anywhere: nothing is shown
    s.w.runFor(1);
    EXPECT_EQ(shown.size(), 1u);
}

// Each network's events for a rewarded video watched to the end or closed early, and what the reward
// callback hears. Every close asks the ad manager for the next video.
TEST(AdMediation, RewardOutcomeOfEachNetwork) {
    struct Case {
        const char* name;
        AdType network;
        // closedBeforeEarned swaps the order of AdMob's two events; watched is what the presenter
        // reports when the video ends.
        bool closedBeforeEarned, watched;
        // Empty means that the callback is not called, which differs from a call with false: a
        // video closed early gives {} on AdMob but {false} on Unity Ads and IronSource.
        std::vector<bool> expected;
    };
    const std::vector<Case> cases = {
        {"admob earned then closed", AdType::Admob, false, true, {true}},
        {"admob closed then earned", AdType::Admob, true, true, {true}},
        {"admob closed alone", AdType::Admob, false, false, {}},
        {"unity completed", AdType::Unity, false, true, {true}},
        {"unity skipped", AdType::Unity, false, false, {false}},
        {"ironsource rewarded", AdType::IronSource, false, true, {true}},
        {"ironsource closed without reward", AdType::IronSource, false, false, {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Services s;
        AdController& m = *s.mediation;
        s.service.rules(Network::Admob).closedBeforeEarned = c.closedBeforeEarned;
        s.service.setPresenter([&](const rexo::ads::Showing&, rexo::ads::ViewDone done) { done(c.watched); });
        // With a single network in the order, the outcome cannot come from a fallback to another
        // one.
        m.Rewarded_Pref_Order = {c.network};
        // IronSource gets no request here, as it loads its videos by itself.
        if (c.network == AdType::Admob) m.RequestAdmobRewardedAd();
        if (c.network == AdType::Unity) m.LoadUnity_RewardedAd();
        s.w.runFor(1);
        // Counted after the first load, so that before + 1 below stands for the request made by
        // the close.
        size_t before = s.loads(Format::Rewarded).size();
        int code = c.network == AdType::Admob ? 1 : c.network == AdType::Unity ? 2 : 3;
        s.showRewarded(code);
        s.w.runFor(1);
        EXPECT_EQ(s.outcomes, c.expected);
        // Delivery clears the stored callback. For "admob closed alone" nothing is delivered, so
        // both sides are false and the callback is still set.
        EXPECT_EQ(s.ads->RewardSuccessEvent == nullptr, !c.expected.empty())
            << "an undelivered callback waits";
        if (c.network != AdType::IronSource)
            EXPECT_EQ(s.loads(Format::Rewarded).size(), before + 1) << "the next video is requested";
        else
            EXPECT_TRUE(m.IsIronSourceRewardedVideoAvailable()) << "IronSource reloads by itself";
    }
}

// The early close pays nothing but still asks for the next video. With AdMob out of videos the
// request walks on to Unity Ads, and the second show, again with code 1, plays that video and pays
// once.
TEST(AdMediation, AVideoAfterAnUnrewardedAdmobCloseStillPays) {
    Services s;
    AdController& m = *s.mediation;
    bool watched = false;
    // watched is captured by reference, so setting it to true later changes what this same
    // presenter reports for the second video.
    s.service.setPresenter([&](const rexo::ads::Showing&, rexo::ads::ViewDone done) { done(watched); });
    m.Rewarded_Pref_Order = {AdType::Admob, AdType::Unity};
    m.possibleRewardedRequestTypeCount = 2;
    m.RequestAdmobRewardedAd();
    s.w.runFor(1);
    // AdMob has no more videos after this one; Unity Ads takes over the next request through the walk.
    s.service.rules(Network::Admob).fillRate = 0;
    s.showRewarded(1);
    // Longer than the other waits: AdMob's request has to fail before Unity Ads is asked and can
    // load.
    s.w.runFor(2);
    EXPECT_TRUE(s.outcomes.empty());
    EXPECT_TRUE(m.IsRewardedAdLoaded);
    watched = true;
    s.showRewarded(1);
    s.w.runFor(1);
    EXPECT_EQ(s.outcomes, std::vector<bool>{true});
}

TEST(AdMediation, NoVideoAnywhereShowsTheToastAndCallsNothing) {
    Services s(false, false);
    // Set before Start(), so that a request made during the start fails as well.
    s.failEverywhere();
    s.Start();
    s.ads->RequestRewardVideo();
    s.w.runFor(1);
    for (int code : {1, 2, 3}) {
        s.showRewarded(code);
        // No frame is run between the call and this check, so the toast has to be up when
        // showRewarded returns.
        EXPECT_EQ(s.toastText(), "Reward Ad not available at this time");
    }
    // Gives a late callback time to arrive before the outcomes are checked.
    s.w.runFor(1);
    EXPECT_TRUE(s.outcomes.empty());
}

// Until Start() the loop test switches make requests fail on the spot, so the whole walk over
// AdMob and Unity Ads finishes inside RequestFirst without any time passing. Start() turns the
// switches off, and the same call then leaves one real request under way.
TEST(AdMediation, TestSwitchesFailEveryRequestUntilTheStart) {
    Services s(false, false);
    AdController& m = *s.mediation;
    m.Interstital_Pref_Order = {AdType::Admob, AdType::Unity};
    m.possibleInterstitialRequestTypeCount = 2;
    RequestFirst(m, Format::Interstitial);
    EXPECT_EQ(m.RequestInterstitialLoopCheckCount, 2);
    EXPECT_EQ(m.CurrentInterstitialAdType_Request, AdType::Unity);
    EXPECT_TRUE(s.loads(Format::Interstitial).empty()) << "no request reaches a network";
    s.Start();
    EXPECT_FALSE(m.InterstitalLoopRequestTest || m.RewardedLoopRequestTest || m.BannerLoopRequestTest);
    RequestFirst(m, Format::Interstitial);
    EXPECT_TRUE(m.IsInterstitialAdRequested);
    EXPECT_EQ(s.loads(Format::Interstitial), std::vector<Network>{Network::Admob});
}

// The exception is thrown while the reward is being delivered. It must neither reach the frame
// loop nor stop the request for the next video, so two loads are expected: the one made by hand
// and the one after the close.
TEST(AdMediation, AThrowingRewardCallbackIsCaughtAndTheNextVideoLoads) {
    Services s;
    AdController& m = *s.mediation;
    m.RequestAdmobRewardedAd();
    s.w.runFor(1);
    // showRewarded is bypassed to pass a callback of the test's own, so the rotation is set here:
    // index 0 of {1} picks AdMob.
    s.ads->M_Ad_Configs.RotationVideoAdsList = {1};
    s.ads->AdIndexAtVideoRAdsList = 0;
    s.ads->ShowRewardVideoWithCallback([](bool) { throw std::runtime_error("boom"); });
    s.w.runFor(1);
    EXPECT_EQ(s.loads(Format::Rewarded).size(), 2u);
    EXPECT_TRUE(m.IsRewardAdRequested);
}

TEST(AdMediation, AFailedShowFreesTheRewardedSlot) {
    Services s;
    AdController& m = *s.mediation;
    m.RequestAdmobRewardedAd();
    s.w.runFor(1);
    // Set after the load, so the video is there and it is the show that fails.
    s.service.rules(Network::Admob).showFailRate = 1;
    s.showRewarded(1);
    s.w.runFor(2);
    EXPECT_TRUE(s.outcomes.empty());
    EXPECT_EQ(s.loads(Format::Rewarded).size(), 2u) << "a video that could not play is replaced";
}

// The notification goes out globally and names no manager, so the test passes only if the manager
// in this world listens for it and hands both the pause and the resume on.
TEST(AdMediation, ApplicationPauseReachesIronSource) {
    Services s;
    rexo::app_pause::notify(true);
    EXPECT_TRUE(s.mediation->ironSource().paused());
    rexo::app_pause::notify(false);
    EXPECT_FALSE(s.mediation->ironSource().paused());
}
