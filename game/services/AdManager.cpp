/*
 * Boots the game behind a loading screen and opens the menu scene. Awake fills the settings and
 * the configuration record that Start and the later steps rely on; Start then begins the timed
 * wait, which hands over to the asynchronous scene load. The scene manager's loaded event closes
 * the overlay and schedules the launch report once. A creeping value and the real load progress
 * share one bar, divided by a threshold drawn at random.
 */
#include "game/services/AdManager.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/kv_store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/services/XMLReader.h"

namespace game {

using rexo::Prefs;

rexo::Ref<AdManager> AdManager::instance;

namespace {
constexpr int MenuBuildIndex = 1;

void logAds(const std::string& line) {
    rexo::log::info("ads", line);
}

bool ConfigurationRead() {
    return XMLReader::Instance && XMLReader::Instance->IsXmlDataLoaded;
}

// The boot's wait does not run out while the configuration is being fetched.
bool ConfigurationPending() {
    return XMLReader::Instance && XMLReader::Instance->IsFetching();
}
}  // namespace

void AdManager::Awake() {
    ReadSettings();
    if (!Prefs::HasKey("Version")) M_Ad_Configs.CurrentVersion = "0";
    instance = this;
    rexo::log::setEnabled(M_Ad_Configs.IsDebugOn == 1);
    // With a delay of 30 this stores -30, so at time 0 a full delay already counts as elapsed.
    M_Ad_Configs.LastAdShownTime = static_cast<float>(-M_Ad_Configs.AdDelay);
    InitValues();
}

void AdManager::ReadSettings() {
    const rexo::Settings& s = rexo::Settings::global();
    // Any value other than exactly "Brindle" selects Corvan.
    m_publisher =
        s.getString("ads.publisher", "Corvan") == "Brindle" ? e_publisher::Brindle : e_publisher::Corvan;
    WelcomeGiftReward = s.getInt("ads.welcome_gift_reward", WelcomeGiftReward);
    RewardToWatchAnotherVideo = s.getInt("ads.reward_to_watch_another_video", RewardToWatchAnotherVideo);
}

void AdManager::OnEnable() {
    // The handler captures a bare this, so OnDisable has to unsubscribe it before the object goes
    // away.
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

void AdManager::Update() {
    // The step is per frame, not per second: a threshold of 0.5 takes about 500 frames. Real
    // progress reaching the threshold also ends the creep.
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
    // A repeated call replaces the pending wait, so one made after the configuration has been read
    // opens the menu without the remaining delay.
    if (OpenMenuRoutine) stopRoutine(OpenMenuRoutine);
    const float wait = ConfigurationRead() ? 0.0f : MenuWaitWithoutConfiguration;
    OpenMenuRoutine = startRoutine(OpenMenuScene(wait, false));
}

rexo::Routine AdManager::OpenMenuScene(float waitTime, bool /*IsFromXml*/) {
    logAds("openmenuscene waitTime=" + std::to_string(waitTime));
    // Like waiting waitTime seconds, but only frames in which no configuration request is pending count.
    float waited = 0;
    // The body runs before the test, so even a wait of 0 yields one frame. With a wait of 3 and a
    // fetch lasting 5 seconds, the menu opens after about 8.
    do {
        co_await rexo::WaitFrame{};
        if (!ConfigurationPending()) waited += rexo::Time::deltaTime();
    } while (waited < waitTime);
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
        // With a threshold of 0.5, progress of 0.4 leaves the creeping bar alone, while 0.6 draws
        // 60%.
        if (FinalLoadingPercentage > DummyLoadingvalue) ShowLoadingProgress(FinalLoadingPercentage);
        co_await rexo::WaitFrame{};
    }
}

void AdManager::OnSceneLoaded(int buildIndex) {
    // Scene 0 is ignored, and the flag lets only the first later scene through.
    if (buildIndex < MenuBuildIndex || IsLaunchAdChecked) return;
    if (Loading) Loading->setActive(false);
    IsForceHideBannerAd = false;
    invoke("CallForLaunchAd", LaunchAdDelay, [this] { CallForLaunchAd(); });
    IsLaunchAdChecked = true;
}

void AdManager::CallForLaunchAd() {
    RunActions(Actiontype::Launch_Ad, 1, 0);
}

}  // namespace game
