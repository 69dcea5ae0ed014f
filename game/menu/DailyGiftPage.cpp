/*
 * Offers a coin bonus on a popup: opening it reads the amount, shows it, stamps the moment and
 * raises the drag scroller's switch, which Closed lowers again. The base page reaches CoinsCount
 * through Amount, so Open must fill it before a claim.
 */
#include "game/menu/DailyGiftPage.h"

#include <string>

#include "engine/ui/text.h"
#include "game/menu/DailyReward_Scroll.h"
#include "game/menu/DateController.h"
#include "game/menu/RewardMoves.h"
#include "game/services/AdManager.h"

namespace game {

rexo::Ref<DailyGiftPage> DailyGiftPage::Instance;

void DailyGiftPage::Awake() {
    Instance = this;
    RewardPopUp::Awake();
}

void DailyGiftPage::Open() {
    Show();
    if (CoinEffect) CoinEffect->setActive(false);
    Enter(0.6f, 0.8f);
    rewards::GrowIn(CloseBtn.get(), 2.5f, false);
    const AdManager* ads = AdManager::instance.get();
    CoinsCount = ads ? ads->DailyBonus : 1000;
    if (RewardValueTxt) RewardValueTxt->text = std::to_string(CoinsCount);
    // The stamp is taken on showing, before a claim button is pressed.
    DateController::SetDailyGiftLastTime();
    if (DailyReward_Scroll* scroll = DailyReward_Scroll::myScript.get()) scroll->Is_DailRewardPage = true;
}

void DailyGiftPage::Closed() {
    if (DailyReward_Scroll* scroll = DailyReward_Scroll::myScript.get()) scroll->Is_DailRewardPage = false;
}

}  // namespace game
