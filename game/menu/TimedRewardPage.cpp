/*
 * Runs a timed reward page from its entrance through the claim to its closing. Enter begins an
 * offer, whichever claim takes it first pays, and pay schedules CloseTimed, which ends the offer
 * and hides the page.
 */
#include "game/menu/TimedRewardPage.h"

#include "engine/core/game_object.h"
#include "game/menu/RewardMoves.h"
#include "game/services/AdManager.h"

namespace game {

void TimedRewardPage::Enter(float claimDoubleDelay, float claimDelay) {
    offer_.begin();
    rewards::SlideIn(PopUp.get(), {0, 0, 0}, {EntranceX, 0, 0});
    rewards::GrowIn(ClaimDouble.get(), claimDoubleDelay);
    rewards::GrowIn(Claim.get(), claimDelay);
}

void TimedRewardPage::ClaimOffered() {
    if (offer_.take()) pay(Amount());
}

void TimedRewardPage::ClaimDoubleOffered() {
    if (!offer_.isOpen()) return;
    rexo::Ref<TimedRewardPage> self(this);
    // Ties the callback to this offer: after a close or another Enter, take(id) fails and nothing
    // is paid.
    const uint32_t id = offer_.id();
    rewards::RequestVideo([self, id](bool rewarded) {
        TimedRewardPage* page = self.get();
        if (!page || !page->offer_.take(id)) return;
        // Amount() is a reference, so the doubled value is stored in the page too: 300 becomes
        // 600.
        if (rewarded) page->Amount() = rewards::Doubled(page->Amount());
        page->pay(page->Amount());
    });
}

void TimedRewardPage::pay(int32_t coins) {
    rewards::Pay(coins);
    if (AdManager* ads = AdManager::instance.get()) ads->EnableParticlesCamera();
    if (rexo::GameObject* effect = Effect()) effect->setActive(true);
    rexo::Ref<TimedRewardPage> self(this);
    invoke("Close", CloseDelay, [self] {
        if (TimedRewardPage* page = self.get()) page->CloseTimed();
    });
    rewards::ShowToastFor(coins);
}

void TimedRewardPage::CloseTimed() {
    offer_.end();
    // Drops a close still pending, which could otherwise hide a page reopened within the delay.
    cancelInvoke("Close");
    if (AdManager* ads = AdManager::instance.get()) ads->DisableParticlesCamera();
    Hide();
    Closed();
}

}  // namespace game
