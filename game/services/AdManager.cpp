#include "game/services/AdManager.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/kv_store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/services/AdController.h"
#include "game/services/ToastHandler.h"

namespace game {

using rexo::Prefs;

rexo::Ref<AdManager> AdManager::instance;

namespace {
constexpr int MenuBuildIndex = 1;

constexpr std::array<const char*, 10> PageNames = {"Menu",   "LvlSelection", "Upgrade",  "InGame", "LCPage",
                                                   "LFPage", "Pause",        "Settings", "Store",  "Loading"};
constexpr std::array<const char*, 9> ActionNames = {"Launch_Ad",    "Menu_Play",   "LvlSelection_Play",
                                                    "Upgrade_Play", "Lvl_Win",     "Lvl_Fail",
                                                    "Pause_Home",   "Pause_Click", "LC_Next"};

void logAds(const std::string& line) {
    rexo::log::info("ads", line);
}
}  // namespace

void AdManager::Awake() {
    if (!Prefs::HasString("Version")) M_Ad_Configs.CurrentVersion = "0";
    instance = this;
    rexo::log::setEnabled(M_Ad_Configs.IsDebugOn == 1);
    M_Ad_Configs.LastAdShownTime = static_cast<float>(-M_Ad_Configs.AdDelay);
    InitValues();
}

void AdManager::OnEnable() {
    sceneLoadedSubscription_ = world().scenes().subscribeLoaded([this](int index) { OnSceneLoaded(index); });
}

void AdManager::OnDisable() {
    world().scenes().unsubscribeLoaded(sceneLoadedSubscription_);
}

void AdManager::InitValues() {
    IsMenuLoaded = false;
    IsMenuAdShown = false;
    M_Ad_Configs.RotationAdsList = {1};
    M_Ad_Configs.RotationVideoAdsList = {1};
    if (Upgrades_N_Camera) Upgrades_N_Camera->setActive(false);
}

void AdManager::Start() {
    SetInitialAdIndex();
    DummyLoadingvalue = rexo::Random::range(0.3f, 0.7f);
    DummyLoadingPercentage = 0;
    FinalLoadingPercentage = 0;
    if (Loading) Loading->setActive(true);
    LoadFirstScene();
    SessionCount = Prefs::GetInt("SessionCount", 0);
    Prefs::SetInt("SessionCount", SessionCount + 1);
    gameObject().setName("AdManager");
}

// The network preference orders are built with the mediation; the boot only needs the reset of the state.
void AdManager::SetInitialAdIndex() {
    IsForceHideBannerAd = true;
    M_Ad_Configs.LastAdShownTime = static_cast<float>(-M_Ad_Configs.AdDelay);
}

void AdManager::Update() {
    if (FinalLoadingPercentage < DummyLoadingvalue && DummyLoadingPercentage < DummyLoadingvalue) {
        DummyLoadingPercentage += 0.001f;
        _tempLoading = static_cast<int>(DummyLoadingPercentage * 100);
        ShowLoadingProgress(DummyLoadingPercentage);
    }
}

void AdManager::ShowLoadingProgress(float progress) {
    if (LoadingTxt) LoadingTxt->text = "Loading " + std::to_string(static_cast<int>(progress * 100)) + "%";
    if (LoadingBar) LoadingBar->setFillAmount(progress);
}

void AdManager::LoadFirstScene() {
    if (Loading) Loading->setActive(false);
    if (IsMenuLoaded) return;
    if (Loading) Loading->setActive(true);
    if (OpenMenuRoutine) stopRoutine(OpenMenuRoutine);
    const float wait = IsConfigurationRead() ? 0.0f : MenuWaitWithoutConfiguration;
    OpenMenuRoutine = startRoutine(OpenMenuScene(wait, false));
}

rexo::Routine AdManager::OpenMenuScene(float waitTime, bool /*IsFromXml*/) {
    logAds("openmenuscene waitTime=" + std::to_string(waitTime));
    co_await rexo::WaitSeconds{waitTime};
    if (IsMenuLoaded) co_return;
    logAds("------------- LoadScene call");
    startRoutine(LoadScene());
    IsMenuLoaded = true;
}

rexo::Routine AdManager::LoadScene() {
    co_await rexo::WaitFrame{};
    auto load = world().scenes().loadAsync(MenuBuildIndex);
    if (!load) co_return;
    logAds("Pro :" + std::to_string(load->progress()));
    while (!load->isDone()) {
        FinalLoadingPercentage = load->progress();
        if (FinalLoadingPercentage > DummyLoadingvalue) ShowLoadingProgress(FinalLoadingPercentage);
        co_await rexo::WaitFrame{};
    }
}

void AdManager::OnSceneLoaded(int buildIndex) {
    if (buildIndex < MenuBuildIndex || IsLaunchAdChecked) return;
    if (Loading) Loading->setActive(false);
    IsForceHideBannerAd = false;
    invoke("CallForLaunchAd", LaunchAdDelay, [this] { CallForLaunchAd(); });
    IsLaunchAdChecked = true;
}

void AdManager::CallForLaunchAd() {
    RunActions(Actiontype::Launch_Ad, 1, 0);
}

void AdManager::RunActions(PageType CurrentPage, int LvlNo, int score) {
    logAds(std::string("page report ") + PageNames[static_cast<size_t>(CurrentPage)] + " level " +
           std::to_string(LvlNo) + " score " + std::to_string(score));
}

void AdManager::RunActions(Actiontype CurrentAction, int LvlNo, int score) {
    logAds(std::string("action report ") + ActionNames[static_cast<size_t>(CurrentAction)] + " level " +
           std::to_string(LvlNo) + " score " + std::to_string(score));
    if (!RequestRwdFirstTime) {
        RequestRewardVideo();
        RequestRwdFirstTime = true;
    }
}

void AdManager::RequestRewardVideo() {
    AdController* mediation = AdController::Instance.get();
    if (!mediation) return;
    mediation->RequestRewardedLoopCheckCount = 0;
    AdIndexAtVideoRAdsList = 0;
    const auto& rotation = M_Ad_Configs.RotationVideoAdsList;
    if (rotation.empty()) return;
    try {
        if (rotation[0] == 1) mediation->RequestAdmobRewardedAd();
        if (rotation[0] == 2) mediation->LoadUnity_RewardedAd();
    } catch (const std::exception& e) {
        rexo::log::error("ads", std::string("Request Ad With Delay exception=") + e.what());
    }
}

void AdManager::ShowRewardVideoWithCallback(RewardVideoCallback SuccessCallback) {
    RewardSuccessEvent = std::move(SuccessCallback);
    AdController* mediation = AdController::Instance.get();
    if (!mediation) return;
    const auto& rotation = M_Ad_Configs.RotationVideoAdsList;
    // Before the first request there is no rotation entry: the first loaded video of the order plays.
    if (AdIndexAtVideoRAdsList < 0 || AdIndexAtVideoRAdsList >= static_cast<int>(rotation.size())) {
        mediation->Show_NextPossible_RewardAd();
        return;
    }
    switch (rotation[AdIndexAtVideoRAdsList]) {
        case 1:
            mediation->ShowAdmobRewardedAd();
            break;
        case 2:
            mediation->Show_UnityRewardedAd();
            break;
        case 3:
            mediation->ShowIronSourceRewardedVideo();
            break;
        default:
            break;
    }
}

void AdManager::ShowToast(const std::string& msg) {
    if (ToastHandler* toast = ToastHandler::Instance.get()) toast->ShowToast(msg);
}

void AdManager::VideoWatchedSuccessfully(bool isRewarded) {
    if (!RewardSuccessEvent) return;
    RewardVideoCallback callback = std::move(RewardSuccessEvent);
    RewardSuccessEvent = nullptr;
    callback(isRewarded);
}

}  // namespace game
