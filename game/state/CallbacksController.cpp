/*
 * Adds coins to the stored balance through ProgressRules and, for most reward types, announces
 * them in a popup.
 */
#include "game/state/CallbacksController.h"

#include "game/state/CoinsAddedPopUpBase.h"
#include "game/state/ProgressRules.h"

namespace game {

rexo::Ref<CallbacksController> CallbacksController::instance;

void CallbacksController::AddCoins(int coins, AdManager::RewardDescType rewardDescType,
                                   AdManager::RewardType rewardType) {
    // The credit comes first, so the coins are stored even when the popup is skipped or does not
    // exist.
    AddCoins(coins);
    if (rewardType == AdManager::RewardType::WelcomeGift ||
        rewardType == AdManager::RewardType::WatchVideoAgain)
        return;
    if (CoinsAddedPopUpBase* popup = CoinsAddedPopUpBase::instance.get()) popup->Open(coins, rewardDescType);
}

void CallbacksController::AddCoins(int coins) {
    ProgressRules::CreditCoins(coins);
}

}  // namespace game
