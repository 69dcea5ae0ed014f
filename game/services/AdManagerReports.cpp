// AdManager: page and action reports, interstitials, rewarded videos, the popups after a result.
#include <algorithm>
#include <exception>
#include <optional>

#include "engine/core/time.h"
#include "engine/net/reachability.h"
#include "engine/platform/log.h"
#include "engine/store/kv_store.h"
#include "game/services/AdController.h"
#include "game/services/AdManager.h"
#include "game/services/AdManagerHooks.h"
#include "game/services/ToastHandler.h"

namespace game {

using rexo::Prefs;

namespace {

void logAds(const std::string& line) {
    rexo::log::info("ads", line);
}

// An empty list holds no level, which turns the popup it controls off.
bool holds(const std::vector<int32_t>& levels, int level) {
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

float gameClock() {
    return rexo::Time::time();
}

using Network = AdController::AdType;

// Rotation codes: 1 AdMob, 2 Unity Ads, 3 IronSource; any other names no network.
std::optional<Network> networkOf(int32_t code) {
    switch (code) {
        case kRotationAdMob:
            return Network::Admob;
        case kRotationUnity:
            return Network::Unity;
        case kRotationIronSource:
            return Network::IronSource;
        default:
            return std::nullopt;
    }
}

// What the manager asks of the mediation for each network, in the order of AdController::AdType.
// IronSource loads its rewarded videos by itself, so it has no rewarded request.
struct NetworkCalls {
    void (AdController::*requestInterstitial)();
    void (AdController::*showInterstitial)();
    void (AdController::*requestRewarded)();
    void (AdController::*showRewarded)();
};
// callsFor indexes this table by the enum value, so a new network needs its row at the matching
// position. The null entry means every user of requestRewarded has to test it first.
constexpr NetworkCalls kCalls[] = {
    {&AdController::RequestAdmobInterstitial, &AdController::ShowAdmobInterstitial,
     &AdController::RequestAdmobRewardedAd, &AdController::ShowAdmobRewardedAd},
    {&AdController::LoadUnity_InterstitialAd, &AdController::Show_UnityInterstitialAd,
     &AdController::LoadUnity_RewardedAd, &AdController::Show_UnityRewardedAd},
    {&AdController::RequestIronSourceInterstitialAd, &AdController::ShowIronSourceInterstitialAd, nullptr,
     &AdController::ShowIronSourceRewardedVideo},
};

// Goes through networkOf because rotation codes are not row numbers: code 3 becomes
// Network::IronSource, whose value then picks the row. An unknown code gives null, which callers
// treat as "no network".
const NetworkCalls* callsFor(int32_t code) {
    auto n = networkOf(code);
    return n ? &kCalls[static_cast<size_t>(*n)] : nullptr;
}

}  // namespace

// Runs fn on the mediation if there is one. A missing mediation or a std::exception thrown by fn
// ends in the log, so the caller carries on with its next statement either way; ShowAd still
// records its time after a failed show.
template <class Fn>
void AdManager::Mediate(Fn&& fn) {
    AdController* mediation = AdController::Instance.get();
    if (!mediation) {
        logAds("no mediation on the service object");
        return;
    }
    try {
        fn(*mediation);
    } catch (const std::exception& e) {
        rexo::log::error("ads", std::string("Request Ad With Delay exception=") + e.what());
    }
}

// Reports that a page came up. The banner flag is refreshed for every page before the switch;
// after that the page decides whether an interstitial is requested or result popups are checked.
void AdManager::RunActions(PageType CurrentPage, int LvlNo, int score) {
    logAds("page report " + std::string(ads::kPageNames[ads::Index(CurrentPage)]) + " level " +
           std::to_string(LvlNo) + " score " + std::to_string(score));
    const Ad_Configs& c = M_Ad_Configs;
    IsShowBannerAd = c.BannerOn(CurrentPage);
    switch (CurrentPage) {
        case PageType::Menu:
            // Requests ahead of need: the interstitial loaded here is the one that the later
            // Menu_Play action report shows through ShowAd. With that action off, nothing would
            // show it, so nothing is loaded.
            if (c.ActionOn(Actiontype::Menu_Play)) RequestAd();
            // The banner is forced off while the menu advertisement takes the screen. Once
            // IsMenuAdShown is set, the next Menu report takes the else branch and lets the banner
            // return.
            if (c.IsMenuAdOn == 1 && !IsMenuAdShown && MenuAdTexture) {
                IsForceHideBannerAd = true;
                AdManagerHooks::OpenPopup(AdPopup::MenuAdPage);
                IsMenuAdShown = true;
            } else {
                IsForceHideBannerAd = false;
            }
            break;
        case PageType::LvlSelection:
            if (c.ActionOn(Actiontype::LvlSelection_Play)) RequestAd();
            break;
        case PageType::Upgrade:
            if (c.ActionOn(Actiontype::Upgrade_Play)) RequestAd();
            break;
        case PageType::InGame:
            if (c.IsAdsOn == 1) RequestAd();
            IsForceHideBannerAd = false;
            break;
        case PageType::LCPage:
            // The two checks are independent: a level listed for both rating and gifts opens the
            // rating popup first and the gift popup after it.
            CheckAndDisplayRateNSharePopUp(LvlNo);
            CheckAndDisplayLCpopUp(LvlNo);
            break;
        case PageType::LFPage:
            CheckAndDisplayLFpopUp(LvlNo);
            break;
        case PageType::Pause:
        case PageType::Settings:
        case PageType::Store:
        case PageType::Loading:
            break;
    }
}

// Reports a player action and shows an interstitial if the configuration has that action on.
void AdManager::RunActions(Actiontype CurrentAction, int LvlNo, int score) {
    logAds("action report " + std::string(ads::kActionNames[ads::Index(CurrentAction)]) + " level " +
           std::to_string(LvlNo) + " score " + std::to_string(score));
    // Comes before the ActionOn test, so the first action of the run starts loading a rewarded
    // video even when that action shows no advertisement.
    if (!RequestRwdFirstTime) {
        RequestRewardVideo();
        RequestRwdFirstTime = true;
    }
    if (!M_Ad_Configs.ActionOn(CurrentAction)) return;
    ShowAd();
    // The launch advertisement runs once per run.
    if (CurrentAction == Actiontype::Launch_Ad)
        M_Ad_Configs.M_Ad_ButtonAction[ads::Index(Actiontype::Launch_Ad)].IsActive = false;
}

void AdManager::ShowAd() {
    Ad_Configs& c = M_Ad_Configs;
    // The index stays at -1 until RequestAd has run, so nothing shows before a first request. The
    // delay counts from the last attempt: with AdDelay 90 and an attempt at second 200, calls are
    // turned away until second 290.
    if (AdIndexAtRAdsList < 0 || AdIndexAtRAdsList >= static_cast<int>(c.RotationAdsList.size()) ||
        gameClock() < c.LastAdShownTime + static_cast<float>(c.AdDelay)) {
        logAds("------- Wait for addelay or Ads Not Activated");
        return;
    }
    if (const NetworkCalls* calls = callsFor(c.RotationAdsList[AdIndexAtRAdsList]))
        Mediate([&](AdController& m) { (m.*calls->showInterstitial)(); });
    else
        logAds("----------- Ads Not Activated");
    c.LastAdShownTime = gameClock();  // also when nothing could be shown
}

// Each request goes back to the head of the rotation. The index is set outside Mediate, so it
// moves to 0 even when there is no mediation to ask.
void AdManager::RequestAd() {
    if (M_Ad_Configs.IsAdsOn != 1) return;
    AdIndexAtRAdsList = 0;
    Mediate([&](AdController& m) {
        m.RequestInterstitialLoopCheckCount = 0;
        if (M_Ad_Configs.RotationAdsList.empty()) return;
        if (const NetworkCalls* calls = callsFor(M_Ad_Configs.RotationAdsList.front()))
            (m.*calls->requestInterstitial)();
    });
}

void AdManager::RequestRewardVideo() {
    AdIndexAtVideoRAdsList = 0;
    Mediate([&](AdController& m) {
        m.RequestRewardedLoopCheckCount = 0;
        if (M_Ad_Configs.RotationVideoAdsList.empty()) return;
        const NetworkCalls* calls = callsFor(M_Ad_Configs.RotationVideoAdsList.front());
        // With IronSource at the front of the rotation there is nothing to request, and the call
        // ends here.
        if (calls && calls->requestRewarded) (m.*calls->requestRewarded)();
    });
}

// Stores the callback before showing, so it is in place when VideoWatchedSuccessfully delivers the
// result. A callback still waiting from an earlier call is replaced.
void AdManager::ShowRewardVideoWithCallback(RewardVideoCallback SuccessCallback) {
    RewardSuccessEvent = std::move(SuccessCallback);
    const auto& rotation = M_Ad_Configs.RotationVideoAdsList;
    Mediate([&](AdController& m) {
        // Before the first request of the run there is no rotation entry: the first loaded video of the
        // preference order plays, or the player learns that none is there.
        if (AdIndexAtVideoRAdsList < 0 || AdIndexAtVideoRAdsList >= static_cast<int>(rotation.size())) {
            m.Show_NextPossible_RewardAd();
            return;
        }
        if (const NetworkCalls* calls = callsFor(rotation[AdIndexAtVideoRAdsList]))
            (m.*calls->showRewarded)();
        else
            logAds("RRRR no network for rotation code " + std::to_string(rotation[AdIndexAtVideoRAdsList]));
    });
}

void AdManager::ShowRewardVideoAd() {
    // Captures nothing and looks the manager up when the result arrives, so a manager that has
    // gone by then means no toast rather than a stale pointer.
    static const RewardVideoCallback rewardedToast = [](bool rewarded) {
        if (rewarded && AdManager::instance) AdManager::instance->ShowToast(" Rewarded ");
    };
    ShowRewardVideoWithCallback(rewardedToast);
}

void AdManager::VideoWatchedSuccessfully(bool isRewarded) {
    if (!RewardSuccessEvent) return;
    // Taken out and cleared before the call: a callback that starts another video can store its
    // own callback without losing it, and a repeated report finds nothing to call.
    RewardVideoCallback callback = std::move(RewardSuccessEvent);
    RewardSuccessEvent = nullptr;
    callback(isRewarded);
}

// Puts the rotation state back to "nothing requested yet", which an index of -1 stands for.
void AdManager::SetDefaultValues() {
    IsForceHideBannerAd = true;
    AdIndexAtRAdsList = AdIndexAtVideoRAdsList = AdIndexAtBannerAdsList = -1;
    // Lets the first interstitial through at once: with AdDelay 90 this is -90, and at clock 0 the
    // test in ShowAd is 0 < -90 + 90, which is false.
    M_Ad_Configs.LastAdShownTime = -static_cast<float>(M_Ad_Configs.AdDelay);
    if (AdController* m = AdController::Instance.get())
        m->possibleInterstitialRequestTypeCount = m->possibleRewardedRequestTypeCount =
            m->possibleBannerRequestTypeCount = 0;
}

// Rebuilds the mediation's preference orders from the configured rotations, so it has to run again
// after those lists change. The orders are cleared and the counts zeroed first; without that, a
// second call would double them.
void AdManager::SetInitialAdIndex() {
    SetDefaultValues();
    if (AdController* m = AdController::Instance.get()) {
        m->Interstital_Pref_Order.clear();
        m->Rewarded_Pref_Order.clear();
        m->Banner_Pref_Order.clear();
        // Codes that name no network are dropped: {1, 7, 2} gives the order Admob, Unity and a
        // count of 2.
        for (int32_t code : M_Ad_Configs.RotationAdsList) {
            if (auto n = networkOf(code)) {
                m->Interstital_Pref_Order.push_back(*n);
                ++m->possibleInterstitialRequestTypeCount;
            }
        }
        // IronSource's rewarded videos are never requested, so it is listed without counting.
        for (int32_t code : M_Ad_Configs.RotationVideoAdsList) {
            // The list and the count can differ: {1, 3} lists two networks but counts one.
            if (auto n = networkOf(code)) {
                m->Rewarded_Pref_Order.push_back(*n);
                if (*n != Network::IronSource) ++m->possibleRewardedRequestTypeCount;
            }
        }
        // Unity Ads serves no banners.
        for (int32_t code : M_Ad_Configs.RotationBannerAdsList) {
            if (auto n = networkOf(code); n && *n != Network::Unity) {
                m->Banner_Pref_Order.push_back(*n);
                ++m->possibleBannerRequestTypeCount;
            }
        }
    }
    AdIndexAtRAdsList = AdIndexAtVideoRAdsList = AdIndexAtBannerAdsList = -1;
    // Moves the banner index from -1 to 0, while the other two stay at -1 until their first
    // request.
    SetBannerAdIndex();
}

// Steps to the next banner network and wraps round: with three entries the index runs -1, 0, 1, 2,
// 0.
void AdManager::SetBannerAdIndex() {
    ++AdIndexAtBannerAdsList;
    const int n = static_cast<int>(M_Ad_Configs.RotationBannerAdsList.size());
    // The test for an empty list avoids a remainder by zero.
    if (n != 0) AdIndexAtBannerAdsList %= n;
}

int AdManager::CheckAndDisplayRateNSharePopUp(int LvlNo) {
    if (!isWifi_OR_Data_Availble()) return 0;
    // The flag is stored as text, and a missing key counts as not rated.
    const std::string rated = Prefs::HasKey("IsRated") ? Prefs::GetString("IsRated") : "false";
    // Rating goes before sharing. On a level in both lists a player who has not rated gets
    // RatePage, and one who has rated gets SharePage.
    if (holds(M_Ad_Configs.RatingPopInLevels, LvlNo) && rated == "false")
        AdManagerHooks::OpenPopup(AdPopup::RatePage);
    else if (holds(M_Ad_Configs.SharingPopInLevels, LvlNo))
        AdManagerHooks::OpenPopup(AdPopup::SharePage);
    return 0;
}

void AdManager::CheckAndDisplayLCpopUp(int LvlNo) {
    if (!isWifi_OR_Data_Availble()) return;
    // A gift level stops here, so a level in both lists never offers the unlock popup as well.
    if (holds(M_Ad_Configs.GiftPopInLevels, LvlNo)) {
        AdManagerHooks::OpenPopup(AdPopup::GiftBoxPopUp);
        return;
    }
    if (holds(M_Ad_Configs.WatchToUnlockPopList_LC, LvlNo) && Prefs::GetInt("UpgradeSingleItemWatch") == 0)
        AdManagerHooks::OpenPopup(AdPopup::WatchToUnlockPopUp);
}

void AdManager::CheckAndDisplayLFpopUp(int LvlNo) {
    if (isWifi_OR_Data_Availble() && holds(M_Ad_Configs.WatchToUnlockPopList_LF, LvlNo))
        AdManagerHooks::OpenPopup(AdPopup::WatchToUnlockPopUp);
}

// Takes its arguments by value because they must outlive the wait; a reference could dangle by the
// time the coroutine resumes.
rexo::Routine AdManager::AddCoinsWithDelay(float waitTime, int coins, RewardDescType TypeofDesc) {
    co_await rexo::WaitSeconds{waitTime};
    AdManagerHooks::CreditCoins(coins, TypeofDesc, RewardType::Coins);
}

// Without a toast display the message goes to the log instead of being lost.
void AdManager::ShowToast(const std::string& msg) {
    if (ToastHandler* toast = ToastHandler::Instance.get())
        toast->ShowToast(msg);
    else
        logAds("toast: " + msg);
}

bool AdManager::isWifi_OR_Data_Availble() const {
    return rexo::net::internetReachable();
}

}  // namespace game
