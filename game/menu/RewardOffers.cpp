#include "game/menu/RewardOffers.h"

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

double hoursOf(int64_t ticks) {
    return static_cast<double>(ticks) / static_cast<double>(moment::kTicksPerHour);
}

double offlineHours() {
    DateController* dates = DateController::Instance.get();
    return dates ? hoursOf(dates->GetTimeSpanDifference_OfflineEarnings()) : 0;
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

}  // namespace

std::vector<RewardOffers::Offer> RewardOffers::Due(bool atLaunch) {
    std::vector<Offer> due;
    if (WelcomeGiftPage::IsDue()) due.push_back(Offer::WelcomeGift);
    if (atLaunch && offlineHours() >= OfflineMinHours) due.push_back(Offer::OfflineEarnings);
    DateController* dates = DateController::Instance.get();
    if (dates && hoursOf(dates->GetTimeSpanDifference_DailyGift()) >= DailyHours)
        due.push_back(Offer::DailyGift);
    return due;
}

void RewardOffers::ResetLaunch() {
    launchOffered = false;
}

void RewardOffers::Start() {
    const bool atLaunch = !launchOffered;
    launchOffered = true;
    queue_ = Due(atLaunch);
    offlineHours_ = offlineHours();
}

void RewardOffers::Update() {
    if (queue_.empty() || anyPopupShown()) return;
    const Offer next = queue_.front();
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
