#pragma once
// The persistent service object: the boot with its loading screen and the menu's first load, and the one
// place through which the game deals with advertising. Screens report where the player is (page reports)
// and what has just happened (action reports); from these and the configuration record the manager preloads
// and shows interstitials under the configured delay, plays rewarded videos for the screens' callbacks and
// offers the popups after a finished level. The networks are the mediation's (AdController).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "game/common/AdReports.h"
#include "game/data/Ad_Configs.h"

namespace rexo {
class GameObject;
class Text;
class Image;
class Texture;
}  // namespace rexo

namespace game {

class AdController;

class AdManager : public rexo::Behaviour {
  public:
    using PageType = ads::PageType;
    using Actiontype = ads::Actiontype;
    using RewardType = ads::RewardType;
    using RewardDescType = ads::RewardDescType;
    using Ad_Type = ads::Ad_Type;
    using GameCategory = ads::GameCategory;
    using e_publisher = ads::e_publisher;
    // Learns whether the reward was earned; called at most once, and not at all when no video plays.
    using RewardVideoCallback = std::function<void(bool rewarded)>;

    static constexpr float MenuWaitWithoutConfiguration = 3.0f;
    static constexpr float LaunchAdDelay = 3.0f;

    static rexo::Ref<AdManager> instance;

    // Boot and loading screen.
    rexo::Ref<rexo::GameObject> Loading;  // the loading screen overlay
    rexo::Ref<rexo::Text> LoadingTxt;     // "Loading " + percent + "%"
    rexo::Ref<rexo::Image> LoadingBar;    // fill 0..1
    float DummyLoadingvalue = 0;          // the bar creeps on its own up to here (0.3 .. 0.7, drawn at start)
    float DummyLoadingPercentage = 0;     // the creeping value
    float FinalLoadingPercentage = 0;     // real progress of the menu load
    int _tempLoading = 0;                 // the creeping value in whole percent
    bool IsMenuLoaded = false;            // the menu load has been started
    rexo::RoutineHandle OpenMenuRoutine;
    int SessionCount = 0;  // launches before this one
    bool IsLaunchAdChecked = false;

    // Settings and the configuration record.
    e_publisher m_publisher = e_publisher::Corvan;  // "ads.publisher"
    float menuAdDelay = 1;                          // seconds from the menu report to the menu advertisement
    int32_t WelcomeGiftReward = 0;                  // "ads.welcome_gift_reward"
    int32_t RewardToWatchAnotherVideo = 0;          // "ads.reward_to_watch_another_video"
    int32_t OfflineBonus_Hour = 200;                // coins per hour of offline earnings
    int32_t DailyBonus = 1000;                      // coins of the daily gift
    Ad_Configs M_Ad_Configs = Ad_Configs::Shipped();

    rexo::Ref<rexo::GameObject> ParticlesCamera;    // the two operations that name it do nothing
    rexo::Ref<rexo::GameObject> Upgrades_N_Camera;  // camera of the watch-to-unlock items; off at boot
    std::shared_ptr<rexo::Texture> MenuAdTexture;   // the menu advertisement's picture, once downloaded
    std::shared_ptr<rexo::Texture> ExitAdTexture;   // not used
    std::vector<std::shared_ptr<rexo::Texture>> MgImgList;  // more-games pictures, one slot per address

    bool IsMenuAdShown = false;       // the menu advertisement has been shown in this run
    bool IsForceHideBannerAd = true;  // banners suppressed
    // Rotation positions in the configuration's lists; -1 until the first request after a rebuild.
    int AdIndexAtRAdsList = -1;
    int AdIndexAtVideoRAdsList = -1;
    int AdIndexAtBannerAdsList = -1;
    RewardVideoCallback RewardSuccessEvent;  // the callback of the video in progress
    bool IsShowBannerAd = false;             // the current page wants a banner
    bool RequestRwdFirstTime = false;        // the first rewarded video has been requested

    // Boot.
    void InitValues();
    void LoadFirstScene();
    rexo::Routine OpenMenuScene(float waitTime, bool IsFromXml);
    rexo::Routine LoadScene();
    void OnSceneLoaded(int buildIndex);
    void CallForLaunchAd();

    // Page and action reports.
    void RunActions(PageType CurrentPage, int LvlNo, int score);
    void RunActions(Actiontype CurrentAction, int LvlNo, int score);

    // Interstitials: show under the delay, preload on the first network of the rotation.
    void ShowAd();
    void RequestAd();
    // Rewarded videos.
    void RequestRewardVideo();
    void ShowRewardVideoWithCallback(RewardVideoCallback SuccessCallback);
    void ShowRewardVideoAd();  // a video whose reward is the toast " Rewarded "
    void VideoWatchedSuccessfully(bool isRewarded);

    // Rebuilds the mediation's network preference orders from the rotation lists.
    void SetInitialAdIndex();

    // The popups after a finished level.
    int CheckAndDisplayRateNSharePopUp(int LvlNo);
    void CheckAndDisplayLCpopUp(int LvlNo);
    void CheckAndDisplayLFpopUp(int LvlNo);

    rexo::Routine AddCoinsWithDelay(float waitTime, int coins, RewardDescType TypeofDesc);
    void ShowToast(const std::string& msg);
    bool isWifi_OR_Data_Availble() const;

    // Operations that exist and do nothing; callers may call them freely.
    void setNextInterstitialAdIndex() {}
    void setNextVideoAdIndex() {}
    void CheckNDisplayReopenPopups() {}
    void CheckNShowBannerAd() {}
    void hideBannerAd() {}
    void Request_Banner_Ad() {}
    void CheckGoogleSignIn() {}
    void EnableParticlesCamera() {}
    void DisableParticlesCamera() {}
    void SetInterstitalAdInpages() {}
    void SetBannerAdInpages() {}
    // Links (store, policy, social pages) and the popups of rating and sharing. A follow opens the
    // network's page, marks it used and pays rewardCoins (when above 0) 2 s later.
    void FBLike(int rewardCoins);
    void YoutubeSubscribe(int rewardCoins);
    void TwitterFollow(int rewardCoins);
    void InstagramFollow(int rewardCoins);
    // On the desktop: copies the share text with the store address to the clipboard and says so in a toast;
    // it pays nothing.
    void FacebookShare(int rewardCoins);
    void ShowRatePopUp();
    void ShowSharePopUp();
    // The store's developer page and the privacy policy of the publisher account (m_publisher).
    void ShowMoreGames();
    void PrivayPolicyClick();
    void ShowSocialBtns();
    void HideSocialBtns();
    void ShowLeaderBoards() {}
    void ShowAchievements() {}
    void SubmitScore(int /*score*/) {}
    void UnlockAchievements(int /*LvlNo*/) {}

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

  private:
    void Follow(int network, int rewardCoins);
    void ReadSettings();
    void ShowLoadingProgress(float progress);
    void SetDefaultValues();
    void SetBannerAdIndex();
    // Calls into the mediation; a failure it raises is logged.
    template <class Fn>
    void Mediate(Fn&& fn);

    int sceneLoadedSubscription_ = 0;
};

}  // namespace game
