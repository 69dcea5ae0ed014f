#pragma once
// The mediation over the three ad networks. It loads and shows interstitials and rewarded videos on AdMob,
// Unity Ads and IronSource, keeps one set of flags per ad kind (what is requested or loaded), walks on
// through the preference order when a load fails, shows the first loaded ad of the order when the chosen
// network has none, and turns each network's rewarded events into one outcome for the ad manager.
//
// The ad manager decides when to request and show and which network comes first; the configuration reader
// sets the Unity Ads and IronSource ids and calls their initialisations. Lives on the persistent service
// object; reached through Instance. Banners are never shown: their fields are bookkeeping only.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/sdk/ads/admob.h"
#include "engine/sdk/ads/ironsource.h"
#include "engine/sdk/ads/unity_ads.h"

namespace game {

class AdController : public rexo::Behaviour {
  public:
    enum class AdType { Admob, Unity, IronSource };

    static rexo::Ref<AdController> Instance;

    // Ids come from the settings ("ads.admob.interstitial_id" ...); they are never logged in full.
    std::string AdmobInterstialID;
    std::string AdmobRewardedID;
    std::string IronSourceID;  // set by the configuration's "IsAds" section
    std::string UnityGameID;   // set by the configuration's "UnityAds" section
    std::string Unity_Interstitial_PlacementID = "Interstitial_Android";
    std::string Unity_Rewarded_PlacementID = "Rewarded_Android";

    std::unique_ptr<rexo::ads::admob::InterstitialAd> AdmobInterstitialAd;
    std::unique_ptr<rexo::ads::admob::RewardedAd> AdmobRewardedAd;

    bool IsInterstitialAdRequested =
        false;                         // an interstitial is loading, or loaded and not shown, on any network
    bool IsRewardAdRequested = false;  // a rewarded video (AdMob, Unity Ads) is loading or not yet closed
    bool IsBannerAdRequested = false, IsAdmobBannerAdLoaded = false, IsShowingAdmobBannerAd = false,
         IsIronsourceBannerAdLoaded = false, IsShowingIronsourceBannerAd = false;

    int possibleInterstitialRequestTypeCount = 2;  // requests one interstitial walk may make
    int possibleRewardedRequestTypeCount = 1;      // requests one rewarded walk may make
    int possibleBannerRequestTypeCount = 1;
    int RequestInterstitialLoopCheckCount = 0;  // interstitial requests made in the current walk
    int RequestRewardedLoopCheckCount = 0;      // rewarded requests made in the current walk
    int RequestBannerLoopCheckCount = 0;

    AdType CurrentInterstitialAdType_Request = AdType::Admob;  // network of the last interstitial request
    AdType CurrentRewardAdType_Request = AdType::Admob;        // network of the last rewarded request
    AdType CurrentBannerAdType_Request = AdType::Admob;

    // Rebuilt by the ad manager from the configuration's rotation lists.
    std::vector<AdType> Interstital_Pref_Order{AdType::Admob, AdType::IronSource};
    std::vector<AdType> Rewarded_Pref_Order{AdType::Admob, AdType::IronSource};
    std::vector<AdType> Banner_Pref_Order{AdType::Admob, AdType::IronSource};

    bool IsVideoRewarded = false;  // the rewarded video playing has earned its reward (AdMob, IronSource)
    // While on, every request of the kind counts and fails at once without reaching a network, so that the
    // fallback walk can be watched. The start step switches them off.
    bool InterstitalLoopRequestTest = true, RewardedLoopRequestTest = true, BannerLoopRequestTest = true;
    bool IsAdMobTest = false;             // use AdMob's published test ad units ("ads.admob.use_test_units")
    bool IsInterstitialAdLoaded = false;  // a Unity Ads interstitial is loaded
    bool IsRewardedAdLoaded = false;      // a Unity Ads rewarded video is loaded
    int RewardCheckCount = 0;             // AdMob reward handshake: events seen since the show

    // Settings used by the start step.
    std::string AdmobTestInterstitialID, AdmobTestRewardedID;
    std::vector<std::string> TestDeviceIds;

    void InitUnityAds();
    void InitIronsource();

    void RequestAdmobInterstitial();
    void LoadUnity_InterstitialAd();
    void RequestIronSourceInterstitialAd();
    void Request_NextPossible_InterstitialAd();
    void ShowAdmobInterstitial();
    void Show_UnityInterstitialAd();
    void ShowIronSourceInterstitialAd();
    void Show_NextPossible_InterstitialAd();

    void RequestAdmobRewardedAd();
    void LoadUnity_RewardedAd();
    void Request_NextPossible_RewardedAd();
    void ShowAdmobRewardedAd();
    void Show_UnityRewardedAd();
    void ShowIronSourceRewardedVideo();
    void Show_NextPossible_RewardAd();

    bool IsIronSourceInterstitialAdAvailable() const;
    bool IsIronSourceRewardedVideoAvailable() const;
    void Request_NextPossible_BannerAd() {}
    void Show_NextPossible_BannerAd() {}
    // Not called by the game: clears the flags as the start step does / has IronSource check its set-up.
    void Init();
    void ValidateIronSource();
    void OnApplicationPause(bool paused);

    // The clients, for tests and diagnostics.
    rexo::ads::admob::MobileAds& admob() { return *admob_; }
    rexo::ads::unity::UnityAds& unityAds() { return *unity_; }
    rexo::ads::ironsource::IronSource& ironSource() { return *ironSource_; }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void ClearFlags();
    void ReadSettings();
    void SubscribeIronSource();
    rexo::ads::unity::LoadListener UnityLoadListener();
    rexo::ads::unity::ShowListener UnityShowListener();
    // The shows once a network is known to have an ad; the fallbacks reuse them.
    void ShowLoadedAdmobInterstitial();
    void ShowLoadedUnityInterstitial();
    void ShowLoadedIronSourceInterstitial();
    void ShowLoadedAdmobRewarded();
    void ShowLoadedUnityRewarded();
    void ShowLoadedIronSourceRewarded();
    bool InterstitialLoadedOn(AdType network) const;
    bool RewardedLoadedOn(AdType network) const;
    // Interstitial test switch: counts the request and walks on. Returns whether it was on.
    bool InterstitialTestFail(AdType network);
    bool RewardedTestFail(AdType network);

    // AdMob events.
    void HandleInterstitialClosed();
    void HandleRewardedUserEarnedReward();
    void HandleRewardedClosed();
    // Unity Ads and IronSource rewarded outcomes.
    void HandleUnityShowComplete(const std::string& placementId, rexo::ads::unity::CompletionState state);
    void HandleIronSourceRewardedClosed();

    // Wraps a handler so that it does nothing once this object is gone.
    template <class F>
    auto Guard(F fn) {
        return [self = rexo::Ref<AdController>(this), fn](auto&&... args) {
            if (self) fn(args...);
        };
    }

    std::unique_ptr<rexo::ads::admob::MobileAds> admob_;
    std::unique_ptr<rexo::ads::unity::UnityAds> unity_;
    std::unique_ptr<rexo::ads::ironsource::IronSource> ironSource_;
    int pauseSubscription_ = 0;
};

const char* AdTypeName(AdController::AdType t);

}  // namespace game
