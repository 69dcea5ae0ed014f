#pragma once
// The persistent service object: boot, loading screen, the menu's first load and the ad reports.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "game/services/Ad_Configs.h"

namespace rexo {
class GameObject;
class Text;
class Image;
}  // namespace rexo

namespace game {

class AdManager : public rexo::Behaviour {
  public:
    enum class PageType {
        Menu,
        LvlSelection,
        Upgrade,
        InGame,
        LCPage,
        LFPage,
        Pause,
        Settings,
        Store,
        Loading
    };
    enum class Actiontype {
        Launch_Ad,
        Menu_Play,
        LvlSelection_Play,
        Upgrade_Play,
        Lvl_Win,
        Lvl_Fail,
        Pause_Home,
        Pause_Click,
        LC_Next
    };
    enum class RewardType { WelcomeGift, Coins, DoubleCoins, Resume, WatchVideoAgain, Gift };
    enum class RewardDescType { WelcomeGift, WatchVideo, Sharing, Rating, Notification, Gift, Other };

    static constexpr float MenuWaitWithoutConfiguration = 3.0f;
    static constexpr float LaunchAdDelay = 3.0f;

    static rexo::Ref<AdManager> instance;

    // Scene fields.
    rexo::Ref<rexo::GameObject> Loading;  // the loading screen overlay
    rexo::Ref<rexo::Text> LoadingTxt;     // "Loading " + percent + "%"
    rexo::Ref<rexo::Image> LoadingBar;    // fill 0..1
    rexo::Ref<rexo::GameObject> Upgrades_N_Camera;
    Ad_Configs M_Ad_Configs;

    float DummyLoadingvalue = 0;       // the bar creeps on its own up to here (0.3 .. 0.7, drawn at start)
    float DummyLoadingPercentage = 0;  // the creeping value
    float FinalLoadingPercentage = 0;  // real progress of the menu load
    int _tempLoading = 0;              // the creeping value in whole percent
    bool IsMenuLoaded = false;         // the menu load has been started
    rexo::RoutineHandle OpenMenuRoutine;
    int SessionCount = 0;  // launches before this one
    bool IsLaunchAdChecked = false;
    bool IsForceHideBannerAd = true;
    bool IsMenuAdShown = false;

    void InitValues();
    void SetInitialAdIndex();
    void LoadFirstScene();
    rexo::Routine OpenMenuScene(float waitTime, bool IsFromXml);
    rexo::Routine LoadScene();
    void OnSceneLoaded(int buildIndex);
    void CallForLaunchAd();

    // Page and action reports. The ad decisions come with the mediation; for now the reports are logged.
    void RunActions(PageType CurrentPage, int LvlNo, int score);
    void RunActions(Actiontype CurrentAction, int LvlNo, int score);

    // Rewarded videos. The callback learns whether the reward was earned; it is called at most once, and not
    // at all when no video plays.
    using RewardVideoCallback = std::function<void(bool rewarded)>;
    RewardVideoCallback RewardSuccessEvent;  // the callback of the video in progress
    int AdIndexAtVideoRAdsList = -1;   // rotation position of the rewarded network; -1: none requested yet
    bool RequestRwdFirstTime = false;  // the first rewarded video has been requested
    void ShowRewardVideoWithCallback(RewardVideoCallback SuccessCallback);
    // Preloads a rewarded video on the first network of the rotation.
    void RequestRewardVideo();
    // A short message through the toast display.
    void ShowToast(const std::string& msg);
    // Delivers a video's outcome to the waiting callback and clears it.
    void VideoWatchedSuccessfully(bool isRewarded);
    // Sharing pays nothing and does nothing.
    void FacebookShare(int /*rewardCoins*/) {}

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

  private:
    void ShowLoadingProgress(float progress);
    // The remote configuration reader is not part of the game yet, so no configuration is ever read.
    static bool IsConfigurationRead() { return false; }

    int sceneLoadedSubscription_ = 0;
};

}  // namespace game
