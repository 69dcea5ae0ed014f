/*
 * Loads and shows interstitial and rewarded ads from AdMob, Unity Ads and IronSource, and reports
 * to AdManager whether a rewarded video was watched. For each of the two ad kinds a request flag
 * shared by the networks lets one load be under way at a time. When a load fails, a walk through
 * the preference order asks the next network until a counter reaches its limit. Shows try the
 * named network first and then the first loaded one in that order. Awake must run before anything
 * else, since it creates the three network objects the other methods use.
 */
#include "game/services/AdController.h"

#include <algorithm>
#include <exception>
#include <sstream>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/app_pause.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "game/services/AdManager.h"

namespace game {

using namespace rexo::ads;

rexo::Ref<AdController> AdController::Instance;

namespace {

constexpr const char* kNoRewardedVideo = "Reward Ad not available at this time";

void logAds(const std::string& line) {
    rexo::log::info("ads", line);
}

// Empty items are dropped, so "a,,b" gives two entries; spaces around an item are kept as part of
// it.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty()) out.push_back(item);
    return out;
}

// A value the field already holds wins; the setting fills in an empty field.
void SetFromSetting(std::string& field, const char* key) {
    if (field.empty()) field = rexo::Settings::global().getString(key);
}

// Runs a step of the game (a reward callback) and logs what it throws under the network's own words.
template <class F>
bool Caught(const char* prefix, F&& step) {
    // Nothing thrown by the step gets past this point, so a failing reward callback cannot stop
    // the caller from releasing its ad. The result tells whether the step ran to its end.
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        rexo::log::error("ads", std::string(prefix) + e.what());
    } catch (...) {
        rexo::log::error("ads", std::string(prefix) + "unknown");
    }
    return false;
}

void Deliver(bool rewarded) {
    // Without an AdManager the outcome is dropped, as there is no one to receive it.
    if (AdManager* ads = AdManager::instance.get()) ads->VideoWatchedSuccessfully(rewarded);
}

// Goes through AdManager and not straight to a load method, so the manager has the say in how the
// next video is requested.
void RequestNextRewardedVideo() {
    if (AdManager* ads = AdManager::instance.get()) ads->RequestRewardVideo();
}

}  // namespace

const char* AdTypeName(AdController::AdType t) {
    switch (t) {
        case AdController::AdType::Admob:
            return "Admob";
        case AdController::AdType::Unity:
            return "Unity";
        case AdController::AdType::IronSource:
            return "IronSource";
    }
    // Reached for a value outside the enum; the switch has no default, so the compiler can warn
    // when a new network is added without a name.
    return "?";
}

// ---- life cycle ---------------------------------------------------------------------------------------

void AdController::Awake() {
    // The latest controller to wake becomes the shared instance. The network objects are created
    // before the pause subscription, because OnApplicationPause uses ironSource_ without a check.
    Instance = this;
    AdService& service = AdService::of(world());
    admob_ = std::make_unique<admob::MobileAds>(service);
    unity_ = std::make_unique<unity::UnityAds>(service);
    ironSource_ = std::make_unique<ironsource::IronSource>(service);
    ReadSettings();
    pauseSubscription_ =
        rexo::app_pause::subscribe(Guard([this](bool paused) { OnApplicationPause(paused); }));
}

void AdController::OnDestroy() {
    rexo::app_pause::unsubscribe(pauseSubscription_);
    // Clears the shared reference just when it still points here; a controller that woke later has
    // put itself there and must stay.
    if (Instance.get() == this) Instance.reset();
}

// Fills in the ids that are still empty, so it has to run before Start, which may swap in the test
// ids, and before the Init methods that pass the keys on.
void AdController::ReadSettings() {
    const rexo::Settings& s = rexo::Settings::global();
    SetFromSetting(AdmobInterstialID, "ads.admob.interstitial_id");
    SetFromSetting(AdmobRewardedID, "ads.admob.rewarded_id");
    SetFromSetting(AdmobTestInterstitialID, "ads.admob.test_interstitial_id");
    SetFromSetting(AdmobTestRewardedID, "ads.admob.test_rewarded_id");
    SetFromSetting(IronSourceID, "ads.ironsource.app_key");
    SetFromSetting(UnityGameID, "ads.unity.game_id");
    if (TestDeviceIds.empty()) TestDeviceIds = SplitList(s.getString("ads.admob.test_device_ids"));
    // The setting can switch test units on but not off: a flag that is already true stays true.
    IsAdMobTest = IsAdMobTest || s.getBool("ads.admob.use_test_units", false);
}

// Resets the flags of loads, banners, rewards and simulated failures. The ad objects and the two
// loop counters are left as they are.
void AdController::ClearFlags() {
    IsInterstitialAdLoaded = IsRewardedAdLoaded = false;
    IsInterstitialAdRequested = IsRewardAdRequested = IsBannerAdRequested = false;
    IsAdmobBannerAdLoaded = IsShowingAdmobBannerAd = IsIronsourceBannerAdLoaded =
        IsShowingIronsourceBannerAd = false;
    IsVideoRewarded = false;
    InterstitalLoopRequestTest = RewardedLoopRequestTest = BannerLoopRequestTest = false;
}

void AdController::Init() {
    ClearFlags();
}

void AdController::Start() {
    ClearFlags();
    // Overwrites the live ids for the rest of this controller's life, so the request methods need
    // no test case of their own.
    if (IsAdMobTest) {
        AdmobInterstialID = AdmobTestInterstitialID;
        AdmobRewardedID = AdmobTestRewardedID;
    }
    admob::RequestConfiguration config;
    config.childDirectedTreatment = admob::RequestConfiguration::ChildDirected::Unspecified;
    // The simulator's id is listed in every case, with the configured devices after it. The
    // configuration is handed over before Initialize so that it holds from the first ad request.
    config.testDeviceIds.push_back(admob::kSimulatorId);
    config.testDeviceIds.insert(config.testDeviceIds.end(), TestDeviceIds.begin(), TestDeviceIds.end());
    admob_->SetRequestConfiguration(std::move(config));
    admob_->Initialize([](const admob::InitStatus&) { logAds("IIIIIIIIIIIII Admob Init Complete"); });
}

void AdController::OnApplicationPause(bool paused) {
    ironSource_->onApplicationPause(paused);
}

// Start brings up AdMob alone; Unity Ads and IronSource wait until this method and InitIronsource
// are called.
void AdController::InitUnityAds() {
    unity_->Initialize(UnityGameID, false, true);
}

void AdController::InitIronsource() {
    // The two ad units are initialised one after the other with the same key, and the event
    // handlers are attached after both.
    ironSource_->init(IronSourceID, ironsource::AdUnit::RewardedVideo);
    ironSource_->init(IronSourceID, ironsource::AdUnit::Interstitial);
    SubscribeIronSource();
    ironSource_->shouldTrackNetworkState(true);
}

void AdController::ValidateIronSource() {
    ironSource_->validateIntegration();
}

bool AdController::IsIronSourceInterstitialAdAvailable() const {
    return ironSource_->isInterstitialReady();
}

bool AdController::IsIronSourceRewardedVideoAvailable() const {
    return ironSource_->isRewardedVideoAvailable();
}

// ---- interstitial loads -------------------------------------------------------------------------------

bool AdController::InterstitialTestFail(AdType network) {
    // With the test flag on, acts as if the network had failed: it is recorded as the last one
    // tried, counted, and the walk goes on. The walk calls a request method, which comes back
    // here, so the counter is what ends the recursion. With a limit of 3 and a counter at 0, three
    // networks are passed over and the fourth call of the walk stops. True tells the caller to
    // make no request.
    if (!InterstitalLoopRequestTest) return false;
    CurrentInterstitialAdType_Request = network;
    ++RequestInterstitialLoopCheckCount;
    Request_NextPossible_InterstitialAd();
    return true;
}

void AdController::RequestAdmobInterstitial() {
    // The request flag is shared by the networks and stays up after a successful load until the ad
    // is shown, so a waiting ad also blocks further loads. Returning here does not raise the loop
    // counter.
    if (IsInterstitialAdRequested || (AdmobInterstitialAd && AdmobInterstitialAd->IsLoaded())) {
        logAds("IIIIIIIIIIIIII Admob Ad Ready Already(interstitial) so returning");
        return;
    }
    // Comes before the old ad is destroyed, so a simulated failure leaves the existing object
    // alone.
    if (InterstitialTestFail(AdType::Admob)) return;
    if (AdmobInterstitialAd) AdmobInterstitialAd->Destroy();
    // Flag, network and counter are set before LoadAd. A failure reported during that call then
    // finds them ready; set afterwards, the flag would stay up with no load behind it.
    IsInterstitialAdRequested = true;
    CurrentInterstitialAdType_Request = AdType::Admob;
    ++RequestInterstitialLoopCheckCount;
    AdmobInterstitialAd = std::make_unique<admob::InterstitialAd>(AdService::of(world()), AdmobInterstialID);
    AdmobInterstitialAd->OnAdLoaded = Guard([] { logAds("IIIIIIIIIIIIII Admob interstitial loaded"); });
    AdmobInterstitialAd->OnAdFailedToLoad = Guard([this](const admob::AdError& e) {
        logAds("IIIIIIIIIIIIII Admob interstitial failed to load: " + e.message);
        // The flag must drop before the walk goes on, or the next network's request would return
        // at its first check.
        IsInterstitialAdRequested = false;
        Request_NextPossible_InterstitialAd();
    });
    AdmobInterstitialAd->OnAdOpening = Guard([] { logAds("IIIIIIIIIIIIII Admob interstitial opening"); });
    AdmobInterstitialAd->OnAdClosed = Guard([this] { HandleInterstitialClosed(); });
    // Comes last, when the handlers are attached, so no event of the load is missed.
    AdmobInterstitialAd->LoadAd({});
}

void AdController::LoadUnity_InterstitialAd() {
    // For Unity the loaded state is a flag of this class, raised by the load listener and lowered
    // at the show; AdMob and IronSource are asked directly.
    if (IsInterstitialAdRequested || IsInterstitialAdLoaded) return;
    if (InterstitialTestFail(AdType::Unity)) return;
    CurrentInterstitialAdType_Request = AdType::Unity;
    ++RequestInterstitialLoopCheckCount;
    IsInterstitialAdRequested = true;
    unity_->Load(Unity_Interstitial_PlacementID, UnityLoadListener());
}

void AdController::RequestIronSourceInterstitialAd() {
    // Asks IronSource itself whether an ad is ready, so there is no loaded flag to keep in step.
    if (IsInterstitialAdRequested || ironSource_->isInterstitialReady()) return;
    if (InterstitialTestFail(AdType::IronSource)) return;
    CurrentInterstitialAdType_Request = AdType::IronSource;
    ++RequestInterstitialLoopCheckCount;
    IsInterstitialAdRequested = true;
    ironSource_->loadInterstitial();
}

// The next network of the order after the one that failed, until the walk has made its requests.
void AdController::Request_NextPossible_InterstitialAd() {
    // The request methods only raise the counter, so a fresh walk depends on it having been set
    // back beforehand. The check for an empty order also protects the remainder below from a
    // division by zero.
    if (RequestInterstitialLoopCheckCount >= possibleInterstitialRequestTypeCount ||
        Interstital_Pref_Order.empty()) {
        logAds("IIIIIIIIIIIIII Request_NextPossible_InterstitialAd Loop Check Finished");
        return;
    }
    const auto& order = Interstital_Pref_Order;
    auto at = std::find(order.begin(), order.end(), CurrentInterstitialAdType_Request);
    // Takes the place after the last network tried and wraps round. In the order Admob, Unity,
    // IronSource a failed Unity (index 1) leads to 2, and a failed IronSource (index 2) to 3 % 3 =
    // 0. A network that is not in the order also leads to 0.
    int i =
        (at == order.end() ? 0 : static_cast<int>(at - order.begin()) + 1) % static_cast<int>(order.size());
    switch (order[i]) {
        case AdType::IronSource:
            RequestIronSourceInterstitialAd();
            break;
        case AdType::Unity:
            LoadUnity_InterstitialAd();
            break;
        case AdType::Admob:
            RequestAdmobInterstitial();
            break;
    }
}

// ---- interstitial shows -------------------------------------------------------------------------------

bool AdController::InterstitialLoadedOn(AdType network) const {
    // The one place that knows how each network tells that its interstitial is ready; the show
    // methods depend on it before they touch an ad.
    switch (network) {
        case AdType::Admob:
            return AdmobInterstitialAd && AdmobInterstitialAd->IsLoaded();
        case AdType::Unity:
            return IsInterstitialAdLoaded;
        case AdType::IronSource:
            return ironSource_->isInterstitialReady();
    }
    return false;
}

// Call it after InterstitialLoadedOn has said yes, because the ad pointer is used without a check.
// The request flag drops before the show, so the next load may start while this ad is still on
// screen.
void AdController::ShowLoadedAdmobInterstitial() {
    IsInterstitialAdRequested = false;
    AdmobInterstitialAd->Show();
}

void AdController::ShowLoadedUnityInterstitial() {
    // A loaded placement is used up by one show, so both flags drop and the next ad has to be
    // loaded anew.
    IsInterstitialAdLoaded = false;
    IsInterstitialAdRequested = false;
    unity_->Show(Unity_Interstitial_PlacementID, UnityShowListener());
}

void AdController::ShowLoadedIronSourceInterstitial() {
    IsInterstitialAdRequested = false;
    ironSource_->showInterstitial();
}

// Shows AdMob's ad if it is ready and otherwise whichever network in the preference order has one.
// The Unity and IronSource versions below work the same way.
void AdController::ShowAdmobInterstitial() {
    if (InterstitialLoadedOn(AdType::Admob))
        ShowLoadedAdmobInterstitial();
    else
        Show_NextPossible_InterstitialAd();
}

void AdController::Show_UnityInterstitialAd() {
    if (InterstitialLoadedOn(AdType::Unity))
        ShowLoadedUnityInterstitial();
    else
        Show_NextPossible_InterstitialAd();
}

void AdController::ShowIronSourceInterstitialAd() {
    if (InterstitialLoadedOn(AdType::IronSource))
        ShowLoadedIronSourceInterstitial();
    else
        Show_NextPossible_InterstitialAd();
}

void AdController::Show_NextPossible_InterstitialAd() {
    // The first loaded network in the order is shown and the search ends there. With none loaded
    // the method just logs, while the rewarded version also tells the player.
    for (AdType network : Interstital_Pref_Order) {
        if (!InterstitialLoadedOn(network)) {
            logAds("----- IIIIIIIII Interstital ad not available");
            continue;
        }
        switch (network) {
            case AdType::Admob:
                ShowLoadedAdmobInterstitial();
                break;
            case AdType::Unity:
                ShowLoadedUnityInterstitial();
                break;
            case AdType::IronSource:
                ShowLoadedIronSourceInterstitial();
                break;
        }
        return;
    }
}

void AdController::HandleInterstitialClosed() {
    logAds("IIIIIIIIIIIIII Admob interstitial closed");
    // A raised flag means that a new load was requested while this ad was on screen. The pointer
    // may then already hold the new ad, which must not be destroyed here.
    if (IsInterstitialAdRequested || !AdmobInterstitialAd) return;
    AdmobInterstitialAd->Destroy();
    AdmobInterstitialAd.reset();
}

// ---- rewarded loads -----------------------------------------------------------------------------------

bool AdController::RewardedTestFail(AdType network) {
    // The rewarded twin of InterstitialTestFail, with its own flag, counter and walk, so failures
    // can be simulated for one kind of ad and not the other.
    if (!RewardedLoopRequestTest) return false;
    CurrentRewardAdType_Request = network;
    ++RequestRewardedLoopCheckCount;
    Request_NextPossible_RewardedAd();
    return true;
}

void AdController::RequestAdmobRewardedAd() {
    // Same rule as for interstitials: one rewarded load at a time over the networks. Here the flag
    // stays up through the show as well and drops when the video has closed or failed.
    if (IsRewardAdRequested || (AdmobRewardedAd && AdmobRewardedAd->IsLoaded())) {
        logAds("RRRRRRRRRRRRRR Admob Ad Ready Already(rewarded) so returning");
        return;
    }
    if (RewardedTestFail(AdType::Admob)) return;
    if (AdmobRewardedAd) AdmobRewardedAd->Destroy();
    IsRewardAdRequested = true;
    CurrentRewardAdType_Request = AdType::Admob;
    ++RequestRewardedLoopCheckCount;
    AdmobRewardedAd = std::make_unique<admob::RewardedAd>(AdService::of(world()), AdmobRewardedID);
    admob::RewardedAd& ad = *AdmobRewardedAd;
    ad.OnAdLoaded = Guard([] { logAds("RRRRRRRRRR Admob rewarded loaded"); });
    ad.OnAdFailedToLoad = Guard([this](const admob::AdError& e) {
        logAds("RRRRRRRRRR Admob rewarded failed to load: " + e.message);
        // Lowered first, because the walk may lead to a request that checks this flag.
        IsRewardAdRequested = false;
        Request_NextPossible_RewardedAd();
    });
    ad.OnAdOpening = Guard([] { logAds("RRRRRRRRRR Admob rewarded opening"); });
    ad.OnAdFailedToShow = Guard([this](const admob::AdError& e) {
        logAds("RRRRRRRRRR Admob rewarded failed to show: " + e.message);
        // The used-up object would block every later AdMob load: release it and load the next video.
        IsRewardAdRequested = false;
        if (AdmobRewardedAd) AdmobRewardedAd->Destroy();
        AdmobRewardedAd.reset();
        // A failed show delivers no outcome; the slot is free by now, so the manager's next
        // request can get through.
        RequestNextRewardedVideo();
    });
    ad.OnUserEarnedReward = Guard([this](const admob::Reward&) { HandleRewardedUserEarnedReward(); });
    ad.OnAdClosed = Guard([this] { HandleRewardedClosed(); });
    ad.LoadAd({});
}

void AdController::LoadUnity_RewardedAd() {
    if (IsRewardAdRequested || IsRewardedAdLoaded) return;
    if (RewardedTestFail(AdType::Unity)) return;
    // Counted and flagged before Load, for the same reason as in the AdMob request: the listener
    // may answer with a failure that starts the next step of the walk.
    ++RequestRewardedLoopCheckCount;
    IsRewardAdRequested = true;
    CurrentRewardAdType_Request = AdType::Unity;
    unity_->Load(Unity_Rewarded_PlacementID, UnityLoadListener());
}

void AdController::Request_NextPossible_RewardedAd() {
    // Works like the interstitial walk, with its own order, counter and limit; here too the
    // counter has to be set back before a fresh walk.
    if (RequestRewardedLoopCheckCount >= possibleRewardedRequestTypeCount || Rewarded_Pref_Order.empty()) {
        logAds("RRRRRRRRRRRRRR Request_NextPossible_RewardedAd Loop Check Finished");
        return;
    }
    const auto& order = Rewarded_Pref_Order;
    auto at = std::find(order.begin(), order.end(), CurrentRewardAdType_Request);
    int i =
        (at == order.end() ? 0 : static_cast<int>(at - order.begin()) + 1) % static_cast<int>(order.size());
    // Reaching IronSource ends this pass: nothing is requested or counted, so networks listed
    // after it are not asked. In the order Admob, IronSource, Unity a failed AdMob load stops at
    // IronSource.
    switch (order[i]) {
        case AdType::Unity:
            LoadUnity_RewardedAd();
            break;
        case AdType::Admob:
            RequestAdmobRewardedAd();
            break;
        case AdType::IronSource:
            break;  // IronSource loads its videos by itself
    }
}

// ---- rewarded shows -----------------------------------------------------------------------------------

bool AdController::RewardedLoadedOn(AdType network) const {
    // Readiness of rewarded videos, told the same way as for interstitials: AdMob and IronSource
    // are asked, Unity is read from the flag its listener raises.
    switch (network) {
        case AdType::Admob:
            return AdmobRewardedAd && AdmobRewardedAd->IsLoaded();
        case AdType::Unity:
            return IsRewardedAdLoaded;
        case AdType::IronSource:
            return ironSource_->isRewardedVideoAvailable();
    }
    return false;
}

void AdController::ShowLoadedAdmobRewarded() {
    // Must be zero before the show, because the earned and closed handlers count their events from
    // here to find out which of them comes second.
    RewardCheckCount = 0;
    AdmobRewardedAd->Show();
}

void AdController::ShowLoadedUnityRewarded() {
    // Only the loaded flag drops. The request flag stays up until the show completes or fails, so
    // no other rewarded load starts while the video plays.
    IsRewardedAdLoaded = false;
    unity_->Show(Unity_Rewarded_PlacementID, UnityShowListener());
}

void AdController::ShowLoadedIronSourceRewarded() {
    // IronSource's close handler delivers this flag as it stands, so one left over from an earlier
    // video would pay a reward that was not earned.
    IsVideoRewarded = false;
    ironSource_->showRewardedVideo();
}

void AdController::ShowAdmobRewardedAd() {
    // The fallback goes through the whole preference order, so pressing a reward button plays any
    // video that is ready and not just AdMob's.
    if (RewardedLoadedOn(AdType::Admob))
        ShowLoadedAdmobRewarded();
    else
        Show_NextPossible_RewardAd();
}

void AdController::Show_UnityRewardedAd() {
    if (RewardedLoadedOn(AdType::Unity))
        ShowLoadedUnityRewarded();
    else
        Show_NextPossible_RewardAd();
}

void AdController::ShowIronSourceRewardedVideo() {
    if (RewardedLoadedOn(AdType::IronSource))
        ShowLoadedIronSourceRewarded();
    else
        Show_NextPossible_RewardAd();
}

void AdController::Show_NextPossible_RewardAd() {
    for (AdType network : Rewarded_Pref_Order) {
        // Unlike the interstitial search it skips quietly; one message after the loop covers the
        // case that no network had a video.
        if (!RewardedLoadedOn(network)) continue;
        switch (network) {
            case AdType::Admob:
                ShowLoadedAdmobRewarded();
                break;
            case AdType::Unity:
                ShowLoadedUnityRewarded();
                break;
            case AdType::IronSource:
                ShowLoadedIronSourceRewarded();
                break;
        }
        return;
    }
    logAds("RRRRRRR Rewarded ad not available");
    // The player asked for this video, so an empty result is shown on screen as well as logged.
    if (AdManager* ads = AdManager::instance.get()) ads->ShowToast(kNoRewardedVideo);
}

// ---- rewarded outcomes --------------------------------------------------------------------------------

// AdMob raises "earned" and "closed" in either order; the second of the pair delivers the outcome.
void AdController::HandleRewardedUserEarnedReward() {
    // Set before the count is checked, so that a close event arriving second finds it. Earned
    // first: the count goes from 0 to 1 and the close then delivers true. Closed first: the close
    // raises the count to 1 and this handler delivers true itself. A lone event delivers nothing.
    IsVideoRewarded = true;
    if (RewardCheckCount == 1) Caught("RRRRRRRR Admob reward Exception e=", [] { Deliver(true); });
    ++RewardCheckCount;
}

void AdController::HandleRewardedClosed() {
    // The result of Caught is ignored on purpose of the lines below: the ad is released and the
    // next one requested even when the delivery threw.
    if (RewardCheckCount == 1) Caught("RRRRRRRR Admob Exception e=", [this] { Deliver(IsVideoRewarded); });
    ++RewardCheckCount;
    // The flag drops and the old ad goes before the next video is asked for, since
    // RequestAdmobRewardedAd turns back while a request is marked or an ad is loaded.
    IsRewardAdRequested = false;
    if (AdmobRewardedAd) AdmobRewardedAd->Destroy();
    AdmobRewardedAd.reset();
    RequestNextRewardedVideo();
}

void AdController::HandleUnityShowComplete(const std::string& placementId, unity::CompletionState state) {
    // Interstitials report through the same listener and carry no reward, so they leave here. For
    // a rewarded placement any state other than Completed delivers false.
    if (placementId != Unity_Rewarded_PlacementID) return;
    Caught("RRRRRRRR Unity reward Exception e=",
           [state] { Deliver(state == unity::CompletionState::Completed); });
    IsRewardAdRequested = false;
    RequestNextRewardedVideo();
}

void AdController::HandleIronSourceRewardedClosed() {
    // Delivers whatever IsVideoRewarded holds at the close: true if the rewarded event came before
    // it, false otherwise. The next video is requested only once the delivery has gone through.
    if (!Caught("------- RRRRRRRRRRR Ironsoruce reward  Exception e=", [this] { Deliver(IsVideoRewarded); }))
        return;
    IsRewardAdRequested = false;
    RequestNextRewardedVideo();
}

// ---- network listeners --------------------------------------------------------------------------------

unity::LoadListener AdController::UnityLoadListener() {
    // One listener serves both placements, so the handlers tell them apart by id. A load raises
    // the loaded flag and leaves the request flag up.
    unity::LoadListener l;
    l.OnUnityAdsAdLoaded = Guard([this](const std::string& placementId) {
        if (placementId == Unity_Interstitial_PlacementID) IsInterstitialAdLoaded = true;
        if (placementId == Unity_Rewarded_PlacementID) IsRewardedAdLoaded = true;
    });
    l.OnUnityAdsFailedToLoad =
        Guard([this](const std::string& placementId, unity::LoadError, const std::string& message) {
            logAds("Unity Ads failed to load " + placementId + ": " + message);
            if (placementId == Unity_Interstitial_PlacementID) {
                // The slot is freed before the walk moves on; in the other order the next network
                // would find it taken.
                IsInterstitialAdRequested = false;
                Request_NextPossible_InterstitialAd();
            } else if (placementId == Unity_Rewarded_PlacementID) {
                IsRewardAdRequested = false;
                Request_NextPossible_RewardedAd();
            }
        });
    return l;
}

unity::ShowListener AdController::UnityShowListener() {
    unity::ShowListener l;
    l.OnUnityAdsShowFailure =
        Guard([this](const std::string& placementId, unity::ShowError, const std::string& message) {
            // Failures of both placements are logged, but an interstitial needs nothing more: its
            // flags were already lowered before the show.
            logAds("Unity Ads show failure " + placementId + ": " + message);
            // A rewarded placement that could not play would keep its slot requested for the rest of the run.
            if (placementId != Unity_Rewarded_PlacementID) return;
            IsRewardAdRequested = false;
            RequestNextRewardedVideo();
        });
    l.OnUnityAdsShowStart =
        Guard([](const std::string& placementId) { logAds("Unity Ads show " + placementId); });
    l.OnUnityAdsShowClick = Guard([](const std::string&) {});
    // Passed on to a method of its own, which sorts out interstitials and delivers the reward.
    l.OnUnityAdsShowComplete = Guard([this](const std::string& placementId, unity::CompletionState state) {
        HandleUnityShowComplete(placementId, state);
    });
    return l;
}

void AdController::SubscribeIronSource() {
    ironsource::Events& e = ironSource_->events;
    // Makes a handler that just logs. The inner lambda takes any arguments, so it fits events with
    // different signatures; it keeps the pointer, which is fine for the string literals passed
    // here.
    auto note = [this](const char* what) { return Guard([what](auto&&...) { logAds(what); }); };
    e.onInterstitialAdReady = note("IIIIIIIIIIIIII IronSource interstitial ready");
    e.onInterstitialAdLoadFailed = Guard([this](const ironsource::Error& err) {
        logAds("IIIIIIIIIIIIII IronSource interstitial load failed: " + err.description);
        // Frees the shared slot for the next request; the walk is not continued from this handler.
        IsInterstitialAdRequested = false;
    });
    e.onInterstitialAdShowSucceeded = note("IIIIIIIIIIIIII IronSource interstitial show succeeded");
    e.onInterstitialAdShowFailed = note("IIIIIIIIIIIIII IronSource interstitial show failed");
    e.onInterstitialAdClicked = note("IIIIIIIIIIIIII IronSource interstitial clicked");
    e.onInterstitialAdOpened = note("IIIIIIIIIIIIII IronSource interstitial opened");
    e.onInterstitialAdClosed = note("IIIIIIIIIIIIII IronSource interstitial closed");
    // Just notes the reward; the outcome goes out when the video closes.
    e.onRewardedVideoAdRewarded = Guard([this](const ironsource::Placement&) { IsVideoRewarded = true; });
    e.onRewardedVideoAdClosed = Guard([this] { HandleIronSourceRewardedClosed(); });
    e.onRewardedVideoAdShowFailed = note("RRRRRRRRRRR IronSource rewarded video show failed");
}

}  // namespace game
