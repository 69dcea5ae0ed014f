/*
 * Checks three ad network front ends that share one AdService per world. A typical test sets the
 * rules of a network, loads through its front end, runs the world so that queued results are
 * delivered, shows the ad and compares the recorded event strings with an exact sequence. Where
 * the test must decide how a view ends, it installs a presenter that keeps the completion callback
 * and calls it later.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/settings.h"
#include "engine/sdk/ads/admob.h"
#include "engine/sdk/ads/ironsource.h"
#include "engine/sdk/ads/unity_ads.h"
#include "support/test_world.h"

using namespace rexo;
using namespace rexo::ads;
using rexo::testing::TestWorld;

namespace {

const std::string kUnit = "ca-app-pub-1234567890123456/1234567890";

struct AdsTest : ::testing::Test {
    TestWorld w;
    AdService& service = AdService::of(*w);
    std::vector<std::string> events;

    // Returns a callback that copies the text but keeps a pointer to the fixture, so it must not
    // be called after the fixture is gone.
    auto note(std::string what) {
        return [this, what] { events.push_back(what); };
    }
    // A viewer that keeps the ad up until answer() is called.
    ViewDone pending;
    // Replaces the presenter, so a show stays open until the test answers it. Only one callback is
    // kept: a second presentation would overwrite the first.
    void holdViews() {
        service.setPresenter([this](const Showing&, ViewDone done) { pending = std::move(done); });
    }
    void answer(bool completed) {
        ASSERT_TRUE(pending);
        // The callback is moved out and the member cleared before the call, so a new view started
        // from inside it can store its own callback without losing it afterwards. The explicit
        // clear matters because a moved-from callable is not guaranteed to be empty.
        auto done = std::move(pending);
        pending = nullptr;
        done(completed);
    }
};

// Builds a rewarded ad whose callbacks all append to the fixture's event list, load failures with
// their code, as in "failed 3". The callbacks refer to the fixture, so the ad must not outlive it.
std::unique_ptr<admob::RewardedAd> subscribed(AdService& s, AdsTest& t) {
    auto ad = std::make_unique<admob::RewardedAd>(s, kUnit);
    ad->OnAdLoaded = t.note("loaded");
    ad->OnAdFailedToLoad = [&t](const admob::AdError& e) {
        t.events.push_back("failed " + std::to_string(e.code));
    };
    ad->OnAdOpening = t.note("opening");
    ad->OnAdFailedToShow = [&t](const admob::AdError&) { t.events.push_back("failed to show"); };
    ad->OnUserEarnedReward = [&t](const admob::Reward&) { t.events.push_back("earned"); };
    ad->OnAdClosed = t.note("closed");
    return ad;
}

}  // namespace

TEST_F(AdsTest, AdmobLoadsAfterTheLoadTimeAndNeverInsideTheCall) {
    service.rules(Network::Admob).loadSeconds = 0.5f;
    auto ad = subscribed(service, *this);
    ad->LoadAd({});
    EXPECT_TRUE(events.empty());
    // With a load time of 0.5 s, 0.45 s is still too early, and the further 0.1 s brings the total
    // to 0.55 s, just past it.
    w.runFor(0.45f);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(ad->IsLoaded());
    w.runFor(0.1f);
    EXPECT_EQ(events, std::vector<std::string>{"loaded"});
    EXPECT_TRUE(ad->IsLoaded());
}

TEST_F(AdsTest, AdmobFailsWithoutFillOrWithAMalformedUnitId) {
    service.rules(Network::Admob).fillRate = 0;
    auto ad = subscribed(service, *this);
    ad->LoadAd({});
    w.runFor(1);
    // The first ad has already failed under a fill rate of 0. Restoring the rate to 1 leaves the
    // malformed unit id as the reason for the second failure, which is why the codes differ: 3 for
    // no fill, 1 for the id.
    service.rules(Network::Admob).fillRate = 1;
    admob::InterstitialAd bad(service, "ca-app-pub-123/45");
    bad.OnAdFailedToLoad = [&](const admob::AdError& e) {
        events.push_back("bad " + std::to_string(e.code));
    };
    bad.LoadAd({});
    w.runFor(1);
    EXPECT_EQ(events, (std::vector<std::string>{"failed 3", "bad 1"}));
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_FALSE(bad.IsLoaded());
}

TEST_F(AdsTest, DestroyDropsAPendingLoad) {
    auto ad = subscribed(service, *this);
    ad->LoadAd({});
    ad->Destroy();
    // One second is enough for a load under the default rules in the other tests, so silence here
    // comes from Destroy and not from stopping too soon.
    w.runFor(1);
    EXPECT_TRUE(events.empty());
}

// The closing events of a rewarded video, per network, for a video watched to the end and one closed early.
TEST_F(AdsTest, RewardedEventOrderOfEachNetwork) {
    // closedBeforeEarned is a rule given to the network before loading, while completed is the
    // answer the presenter gives when the view ends. The expected list starts with the first event
    // the case subscribes to, so the AdMob and Unity rows have no load event.
    struct Case {
        const char* name;
        Network network;
        bool closedBeforeEarned, completed;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"admob watched", Network::Admob, false, true, {"opening", "earned", "closed"}},
        {"admob closed first", Network::Admob, true, true, {"opening", "closed", "earned"}},
        {"admob early", Network::Admob, false, false, {"opening", "closed"}},
        {"unity watched", Network::UnityAds, false, true, {"start", "complete completed"}},
        {"unity early", Network::UnityAds, false, false, {"start", "complete skipped"}},
        {"ironsource watched",
         Network::IronSource,
         false,
         true,
         {"available", "not available", "opened", "started", "ended", "rewarded", "closed", "available"}},
        {"ironsource early",
         Network::IronSource,
         false,
         false,
         {"available", "not available", "opened", "started", "closed", "available"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own world and service, so rules, loaded ads and the on-screen state
        // cannot leak from one row into the next.
        TestWorld tw;
        AdService& s = AdService::of(*tw);
        s.rules(c.network).closedBeforeEarned = c.closedBeforeEarned;
        std::vector<std::string> got;
        ViewDone done;
        s.setPresenter([&](const Showing& what, ViewDone d) {
            EXPECT_EQ(what.format, Format::Rewarded);
            done = std::move(d);
        });
        // The variadic lambda accepts whatever arguments a handler is called with, so one helper
        // serves callbacks of different signatures.
        auto note = [&](std::string e) { return [&got, e](auto&&...) { got.push_back(e); }; };
        std::unique_ptr<admob::RewardedAd> admobAd;
        unity::UnityAds unityAds(s);
        ironsource::IronSource iron(s);
        if (c.network == Network::Admob) {
            admobAd = std::make_unique<admob::RewardedAd>(s, kUnit);
            admobAd->OnAdOpening = note("opening");
            admobAd->OnUserEarnedReward = note("earned");
            // The mediation destroys the object on "closed"; a reward raised after it still arrives.
            admobAd->OnAdClosed = [&] {
                got.push_back("closed");
                admobAd->Destroy();
            };
            admobAd->LoadAd({});
            tw.runFor(1);
            admobAd->Show();
        } else if (c.network == Network::UnityAds) {
            unityAds.Initialize("1234567", false, true);
            // The empty listener leaves the load unrecorded; the second that follows lets it
            // finish, since Show needs a loaded placement.
            unityAds.Load("Rewarded_Android", {});
            tw.runFor(1);
            unity::ShowListener l;
            l.OnUnityAdsShowStart = note("start");
            l.OnUnityAdsShowComplete = [&](const std::string&, unity::CompletionState st) {
                got.push_back(st == unity::CompletionState::Completed ? "complete completed"
                                                                      : "complete skipped");
            };
            unityAds.Show("Rewarded_Android", l);
        } else {
            iron.events.onRewardedVideoAvailabilityChanged = [&](bool a) {
                got.push_back(a ? "available" : "not available");
            };
            iron.events.onRewardedVideoAdOpened = note("opened");
            iron.events.onRewardedVideoAdStarted = note("started");
            iron.events.onRewardedVideoAdEnded = note("ended");
            iron.events.onRewardedVideoAdRewarded = note("rewarded");
            iron.events.onRewardedVideoAdClosed = note("closed");
            // No load call follows: the rewarded unit fetches its video after init on its own,
            // which gives the first "available". The list also ends with "available" because
            // another video is ready after the close.
            iron.init("appkey123", ironsource::AdUnit::RewardedVideo);
            tw.runFor(1);
            ASSERT_TRUE(iron.isRewardedVideoAvailable());
            iron.showRewardedVideo();
        }
        tw.step(2);
        ASSERT_TRUE(done);
        EXPECT_TRUE(s.onScreen());
        // In the early cases this answer is false and the next is true, so if the second one
        // counted, an extra reward or a different completion state would appear in the list.
        done(c.completed);
        done(true);  // a second answer is ignored
        tw.runFor(1);
        EXPECT_FALSE(s.onScreen());
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(AdsTest, UnityNeedsItsGameIdAndALoadedPlacement) {
    unity::UnityAds u(service);
    unity::LoadListener load;
    load.OnUnityAdsFailedToLoad = [&](const std::string& p, unity::LoadError e, const std::string&) {
        events.push_back(p + (e == unity::LoadError::InitializeFailed ? " not initialised" : " no fill"));
    };
    load.OnUnityAdsAdLoaded = [&](const std::string& p) { events.push_back(p + " loaded"); };
    unity::ShowListener show;
    show.OnUnityAdsShowFailure = [&](const std::string& p, unity::ShowError e, const std::string&) {
        events.push_back(p + (e == unity::ShowError::NotReady ? " not ready" : " show failure"));
    };
    show.OnUnityAdsShowComplete = [&](const std::string& p, unity::CompletionState) {
        events.push_back(p + " complete");
    };
    // The first two loads end as not initialised, and the Show after the last Initialize is
    // refused because nothing has been loaded by then.
    u.Load("Interstitial_Android", load);
    u.Initialize("", false, true);
    u.Load("Interstitial_Android", load);
    u.Initialize("1234567", false, true);
    u.Show("Interstitial_Android", show);
    // The rate is 0 only around this one Load and is back at 1 before any frame runs, yet the
    // result is "no fill". The fill decision is therefore tied to the moment of the call, and only
    // its report comes later.
    service.rules(Network::UnityAds).fillRate = 0;
    u.Load("Rewarded_Android", load);
    service.rules(Network::UnityAds).fillRate = 1;
    u.Load("Interstitial_Android", load);
    w.runFor(1);
    // The expected list has "not ready" before "complete": the second Show is refused while the
    // completion of the first is still to come.
    u.Show("Interstitial_Android", show);
    u.Show("Interstitial_Android", show);  // used up by the first show
    w.runFor(1);
    EXPECT_EQ(events,
              (std::vector<std::string>{
                  "Interstitial_Android not initialised", "Interstitial_Android not initialised",
                  "Interstitial_Android not ready", "Rewarded_Android no fill", "Interstitial_Android loaded",
                  "Interstitial_Android not ready", "Interstitial_Android complete"}));
}

// Walks through each refusal before the success: a load before init gives code 508, a show with
// nothing ready fails, and a forced failure consumes a ready ad. Only the last load and show
// produce the opened, succeeded and closed events.
TEST_F(AdsTest, IronSourceInterstitialReadinessAndShowFailures) {
    ironsource::IronSource iron(service);
    iron.events.onInterstitialAdReady = note("ready");
    iron.events.onInterstitialAdLoadFailed = [&](const ironsource::Error& e) {
        events.push_back("load failed " + std::to_string(e.code));
    };
    iron.events.onInterstitialAdShowFailed = [&](const ironsource::Error&) {
        events.push_back("show failed");
    };
    iron.events.onInterstitialAdOpened = note("opened");
    iron.events.onInterstitialAdShowSucceeded = note("succeeded");
    iron.events.onInterstitialAdClosed = note("closed");
    iron.loadInterstitial();  // not initialised
    iron.init("appkey123", ironsource::AdUnit::Interstitial);
    iron.showInterstitial();  // nothing ready
    iron.loadInterstitial();
    w.runFor(1);
    EXPECT_TRUE(iron.isInterstitialReady());
    EXPECT_FALSE(iron.isRewardedVideoAvailable()) << "the rewarded unit was not initialised";
    // A rate of 1 makes this show fail although the ad is ready. It goes back to 0 before the next
    // round, which needs a fresh load because the failed show spent the ad.
    service.rules(Network::IronSource).showFailRate = 1;
    iron.showInterstitial();
    EXPECT_FALSE(iron.isInterstitialReady()) << "a failed show uses the interstitial up";
    service.rules(Network::IronSource).showFailRate = 0;
    iron.loadInterstitial();
    w.runFor(1);
    iron.showInterstitial();
    w.runFor(1);
    EXPECT_EQ(events, (std::vector<std::string>{"load failed 508", "show failed", "ready", "show failed",
                                                "ready", "opened", "succeeded", "closed"}));
}

TEST_F(AdsTest, OneAdOnScreenAtATime) {
    holdViews();
    auto first = subscribed(service, *this);
    admob::InterstitialAd second(service, kUnit);
    first->LoadAd({});
    second.LoadAd({});
    w.runFor(1);
    // The presenter has to be called within Show itself, because answer() asserts a stored
    // callback and no frame is stepped in between.
    first->Show();
    // This ad has no callbacks, so its refused show leaves no trace in the event list; the
    // evidence is that it is no longer loaded.
    second.Show();
    EXPECT_FALSE(second.IsLoaded()) << "a show that cannot start uses the ad up";
    answer(true);
    w.runFor(1);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "earned", "closed"}));
}

TEST_F(AdsTest, SettingsPerNetworkFallBackToTheSharedRule) {
    Settings s;
    // A key with the network's name wins over the shared one. The shared fill of 0 thus reaches
    // AdMob and IronSource, while Unity reads its own 0.5. A rule set for AdMob alone stays at its
    // default for Unity.
    s.set("ads.fill", "0");
    s.set("ads.unity.fill", "0.5");
    s.set("ads.admob.closed_before_earned", "true");
    s.set("ads.load_seconds", "2");
    EXPECT_EQ(NetworkRules::fromSettings(s, Network::Admob).fillRate, 0);
    EXPECT_EQ(NetworkRules::fromSettings(s, Network::IronSource).fillRate, 0);
    EXPECT_EQ(NetworkRules::fromSettings(s, Network::UnityAds).fillRate, 0.5f);
    EXPECT_TRUE(NetworkRules::fromSettings(s, Network::Admob).closedBeforeEarned);
    EXPECT_FALSE(NetworkRules::fromSettings(s, Network::UnityAds).closedBeforeEarned);
    EXPECT_EQ(NetworkRules::fromSettings(s, Network::IronSource).loadSeconds, 2);
    EXPECT_EQ(NetworkRules::fromSettings(Settings{}, Network::Admob).fillRate, 1);
    Settings odd;
    // Bad values are handled in two ways: "nan" is dropped and the default fill of 1 stays, while
    // real numbers out of range are clamped, 1e9 to the maximum seconds and -2 to 0.
    odd.set("ads.fill", "nan");
    odd.set("ads.load_seconds", "1e9");
    odd.set("ads.show_fail", "-2");
    NetworkRules r = NetworkRules::fromSettings(odd, Network::UnityAds);
    EXPECT_EQ(r.fillRate, 1) << "no number keeps the default";
    EXPECT_EQ(r.loadSeconds, NetworkRules::kMaxSeconds);
    EXPECT_EQ(r.showFailRate, 0);
}

TEST_F(AdsTest, TheSeedRepeatsTheFillDecisions) {
    // Draws 32 fill decisions at even odds in a fresh world and returns them as a string of 0s and
    // 1s. Looking for both digits afterwards rules out a generator that repeats only because it is
    // constant.
    auto run = [](uint32_t seed) {
        TestWorld tw;
        AdService& s = AdService::of(*tw);
        s.seed(seed);
        s.rules(Network::UnityAds).fillRate = 0.5f;
        std::string fills;
        for (int i = 0; i < 32; ++i) fills += s.fills(Network::UnityAds, Format::Rewarded) ? '1' : '0';
        return fills;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
    EXPECT_NE(run(7).find('1'), std::string::npos);
    EXPECT_NE(run(7).find('0'), std::string::npos);
}

TEST_F(AdsTest, EventsRaisedOnAnotherThreadArriveOnTheMainThread) {
    auto mainThread = std::this_thread::get_id();
    std::thread::id seen;
    // Joining before the check means the write to seen cannot race with the read. A default thread
    // id stands for no thread, so it proves that the callback was queued and did not run inside
    // raise; the next step runs it.
    std::thread([&] { service.raise([&] { seen = std::this_thread::get_id(); }); }).join();
    EXPECT_EQ(seen, std::thread::id{});
    w.step();
    EXPECT_EQ(seen, mainThread);
}
