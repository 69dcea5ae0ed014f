/*
 * Queues the rewards that are due when a menu starts and opens them one after another, waiting
 * while a reward popup is on screen. Start fills the queue from the hours DateController reports,
 * and Update takes the front offer off in a frame where no popup is shown. The launch flag lives
 * outside the component, so a later menu of the same run no longer counts as the launch. A
 * non-empty preview setting replaces the queue altogether.
 */
#include "game/menu/RewardOffers.h"

#include <string>

#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "game/menu/CoinsAddedPopUp.h"
#include "game/menu/DailyGiftPage.h"
#include "game/menu/DateController.h"
#include "game/menu/GiftBoxPopUp.h"
#include "game/menu/Moment.h"
#include "game/menu/OfflineEarningsPage.h"
#include "game/menu/WatchToUnlockPopUp.h"
#include "game/menu/WelcomeGiftPage.h"

namespace game {
namespace {

bool launchOffered = false;

// Both sides are cast before dividing, so part hours survive: half of kTicksPerHour gives 0.5,
// where integer division would give 0.
double hoursOf(int64_t ticks) {
    return static_cast<double>(ticks) / static_cast<double>(moment::kTicksPerHour);
}

template <class Popup>
bool shown(const rexo::Ref<Popup>& popup) {
    return popup && popup->IsShown();
}

bool anyPopupShown() {
    return shown(DailyGiftPage::Instance) || shown(OfflineEarningsPage::Instance) ||
           shown(WelcomeGiftPage::instance) || shown(GiftBoxPopUp::instance) ||
           shown(WatchToUnlockPopUp::instance) || shown(CoinsAddedPopUp::Live);
}

struct PreviewRow {
    std::string_view name;
    void (*open)();
};
constexpr PreviewRow kPreviews[] = {
    {"DailyGiftPage", [] { DailyGiftPage::Instance->Open(); }},
    {"OfflineEarningsPage", [] { OfflineEarningsPage::Instance->Open(3.7); }},
    {"WelcomeGiftPage", [] { WelcomeGiftPage::instance->Open(); }},
    {"CoinsAddedPopUp", [] { CoinsAddedPopUp::Live->Open(300, AdManager::RewardDescType::Rating); }},
    {"GiftBoxPopUp", [] { GiftBoxPopUp::instance->Open(); }},
    {"WatchToUnlockPopUp", [] { WatchToUnlockPopUp::instance->Open(); }},
};

}  // namespace

bool RewardOffers::Preview(std::string_view name) {
    // The rows of kPreviews dereference their popups unchecked, so all six must exist before one
    // is opened, whichever name was asked for.
    if (!DailyGiftPage::Instance || !OfflineEarningsPage::Instance || !WelcomeGiftPage::instance ||
        !CoinsAddedPopUp::Live || !GiftBoxPopUp::instance || !WatchToUnlockPopUp::instance)
        return false;
    for (const PreviewRow& row : kPreviews)
        if (row.name == name) {
            row.open();
            return true;
        }
    return false;
}

std::vector<RewardOffers::Offer> RewardOffers::Due(bool atLaunch, double offlineHours, double dailyHours) {
    std::vector<Offer> due;
    if (WelcomeGiftPage::IsDue()) due.push_back(Offer::WelcomeGift);
    // Reaching the limit exactly is enough. With no welcome gift due, Due(true, 3.7, 25) gives the
    // offline earnings, then the daily gift.
    if (atLaunch && offlineHours >= OfflineMinHours) due.push_back(Offer::OfflineEarnings);
    if (dailyHours >= DailyHours) due.push_back(Offer::DailyGift);
    return due;
}

void RewardOffers::ResetLaunch() {
    launchOffered = false;
}

void RewardOffers::Start() {
    const bool atLaunch = !launchOffered;
    // Set ahead of the early returns below, so a preview or a missing DateController uses up the
    // launch too.
    launchOffered = true;
    if (const std::string preview = rexo::Settings::global().getString("debug.reward_popup");
        !preview.empty()) {
        if (!Preview(preview)) rexo::log::warn("rewards", "debug.reward_popup names no popup: " + preview);
        return;
    }
    DateController* dates = DateController::Instance.get();
    if (!dates) return;
    // Kept in a field because the page may open many frames later, after the welcome gift; 0 on a
    // later menu.
    offlineHours_ = atLaunch ? hoursOf(dates->GetTimeSpanDifference_OfflineEarnings()) : 0;
    queue_ = Due(atLaunch, offlineHours_, hoursOf(dates->GetTimeSpanDifference_DailyGift()));
}

void RewardOffers::Update() {
    if (queue_.empty() || anyPopupShown()) return;
    const Offer next = queue_.front();
    // Removed before opening, so an offer whose popup does not exist is dropped and cannot block
    // those behind it.
    queue_.erase(queue_.begin());
    switch (next) {
        case Offer::WelcomeGift:
            if (WelcomeGiftPage* p = WelcomeGiftPage::instance.get()) p->Open();
            break;
        case Offer::OfflineEarnings:
            if (OfflineEarningsPage* p = OfflineEarningsPage::Instance.get()) p->Open(offlineHours_);
            break;
        case Offer::DailyGift:
            if (DailyGiftPage* p = DailyGiftPage::Instance.get()) p->Open();
            break;
    }
}

}  // namespace game
