/*
 * Offers the coin gift, pays it and lets start-up go on. Open starts an offer and fills in the
 * amount; claimBtnClick takes that offer, stores the claim, credits the coins and ends in Close,
 * which ends the offer, hides the page and loads the first scene, so claiming and plain closing
 * continue the same way.
 */
#include "game/menu/WelcomeGiftPage.h"

#include <string>
#include "engine/platform/log.h"
#include "engine/store/kv_store.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/menu/RewardMoves.h"
#include "game/services/AdManager.h"
#include "game/state/CallbacksController.h"

namespace game {

using rexo::Prefs;

rexo::Ref<WelcomeGiftPage> WelcomeGiftPage::instance;

void WelcomeGiftPage::Awake() {
    instance = this;
    RewardPopUp::Awake();
}

bool WelcomeGiftPage::IsDue() {
    // Without an ad manager, or with a reward of 0, no gift is due.
    const AdManager* ads = AdManager::instance.get();
    return ads && ads->WelcomeGiftReward > 0 && Prefs::GetInt(ClaimedKey) == 0;
}

void WelcomeGiftPage::Open() {
    rexo::log::info("rewards", "----------- welcomegift open");
    Show();
    offer_.begin();
    const AdManager* ads = AdManager::instance.get();
    if (Desc)
        Desc->text = "A welcome gift of " + std::to_string(ads ? ads->WelcomeGiftReward : 0) + " coins!";
    rewards::SlideIn(PopUp.get(), {0, 0, 0}, {0, 1000, 0});
}

void WelcomeGiftPage::claimBtnClick() {
    // Pays nothing unless the offer is still there to take and the stored claim is still unset.
    if (!offer_.take() || Prefs::GetInt(ClaimedKey) != 0) return;
    const AdManager* ads = AdManager::instance.get();
    const int coins = ads ? ads->WelcomeGiftReward : 0;
    Prefs::SetInt(ClaimedKey, 1);
    if (CallbacksController* credit = CallbacksController::instance.get())
        credit->AddCoins(coins, AdManager::RewardDescType::WelcomeGift, AdManager::RewardType::WelcomeGift);
    if (rexo::Button* b = ClaimBtn ? ClaimBtn->getComponent<rexo::Button>() : nullptr)
        b->interactable = false;
    Close();
}

void WelcomeGiftPage::Close() {
    offer_.end();
    Hide();
    if (AdManager* ads = AdManager::instance.get()) ads->LoadFirstScene();
}

}  // namespace game
