/*
 * Trades a rewarded video for a random coin amount. Open starts an offer, ContinueBtnClick asks
 * for the video, and its callback takes the offer, closes the box, draws the amount and hands it
 * on. Close ends the offer, so the box must be opened again before a further request.
 */
#include "game/menu/GiftBoxPopUp.h"

#include "engine/math/random.h"
#include "engine/platform/log.h"
#include "engine/tween/tweens.h"
#include "game/menu/RewardMoves.h"
#include "game/services/AdManager.h"
#include "game/state/CoinsAddedPopUpBase.h"

namespace game {

rexo::Ref<GiftBoxPopUp> GiftBoxPopUp::instance;

void GiftBoxPopUp::Awake() {
    instance = this;
    RewardPopUp::Awake();
}

int32_t GiftBoxPopUp::Draw(const std::vector<int32_t>& amounts) {
    if (amounts.empty()) {
        rexo::log::warn("rewards", "the gift box has no amounts to draw from");
        return 0;
    }
    return amounts[static_cast<size_t>(rexo::Random::range(0, static_cast<int>(amounts.size())))];
}

void GiftBoxPopUp::Open() {
    rexo::log::info("rewards", "----------- welcomegift open");
    Show();
    offer_.begin();
    rewards::SlideIn(PopUp.get(), {0, 0, 0}, {0, 1000, 0});
    rewards::GrowIn(NoThanksBtn.get(), 1.5f);
}

void GiftBoxPopUp::ContinueBtnClick() {
    if (!offer_.isOpen()) return;
    rexo::Ref<GiftBoxPopUp> self(this);
    // The id ties the video's answer to this opening, in case the box has been closed or reopened
    // by the time it comes.
    const uint32_t id = offer_.id();
    rewards::RequestVideo([self, id](bool rewarded) {
        GiftBoxPopUp* box = self.get();
        // The order matters: an unrewarded video returns before take, so it does not use up the
        // offer.
        if (!rewarded || !box || !box->offer_.take(id)) return;
        rexo::log::info("rewards", "------ GiftBox Watched video successfully");
        box->Close();
        const AdManager* ads = AdManager::instance.get();
        const int32_t coins = Draw(ads ? ads->M_Ad_Configs.GiftBoxCoinsList : std::vector<int32_t>{});
        if (coins <= 0) return;
        // With no popup to claim from, the coins are paid at once.
        if (CoinsAddedPopUpBase* popup = CoinsAddedPopUpBase::instance.get())
            popup->Open(coins, AdManager::RewardDescType::Gift);
        else
            rewards::Pay(coins);
    });
}

void GiftBoxPopUp::Close() {
    offer_.end();
    Hide();
}

}  // namespace game
