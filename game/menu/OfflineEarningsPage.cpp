/*
 * Works out the coins for time away and presents them on the popup. Open fixes the amount in
 * offlineEarningcount, which the base page reaches through Amount().
 */
#include "game/menu/OfflineEarningsPage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/platform/log.h"
#include "engine/ui/text.h"
#include "game/menu/DateController.h"
#include "game/services/AdManager.h"

namespace game {

rexo::Ref<OfflineEarningsPage> OfflineEarningsPage::Instance;

int32_t OfflineEarningsPage::EarningsFor(double Hours, int32_t perHour) {
    // Written as a negation so that NaN also pays nothing.
    if (!(Hours > 0) || perHour <= 0) return 0;
    // Capped before the integer cast, so huge values cannot overflow it: 7.9 hours becomes 5,
    // which at 200 pays 1000.
    const int64_t hours = static_cast<int64_t>(std::min<double>(std::trunc(Hours), CapHours));
    return static_cast<int32_t>(std::min<int64_t>(int64_t{perHour} * hours, INT32_MAX));
}

void OfflineEarningsPage::Awake() {
    Instance = this;
    RewardPopUp::Awake();
}

void OfflineEarningsPage::Open(double Hours) {
    rexo::log::info("rewards", "Hours=" + std::to_string(Hours));
    Show();
    if (CoinsBlastEffect) CoinsBlastEffect->setActive(false);
    const AdManager* ads = AdManager::instance.get();
    offlineEarningcount = EarningsFor(Hours, ads ? ads->OfflineBonus_Hour : 200);
    if (CoinsTxt) CoinsTxt->text = std::to_string(offlineEarningcount);
    Enter(0.4f, 0.6f);
    DateController::SetOfflineEarningLastTime();
}

}  // namespace game
