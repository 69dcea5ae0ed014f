/*
 * Shows a coin offer and pays it at most once. Open begins an offer, and a claim must take it
 * before paying: the plain claim at once, the doubled one only after a rewarded video.
 */
#include "game/menu/CoinsAddedPopUp.h"

#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/menu/RewardMoves.h"

namespace game {
namespace {

using DescType = AdManager::RewardDescType;

// Indexed by the enum's value, so the order must match it. A null entry leaves the shown text
// alone, while an empty string clears it.
constexpr std::array<const char*, 7> kDescTexts = {
    nullptr,                    // WelcomeGift: unchanged
    "Thank you for Watching!",  // WatchVideo
    "Thank you for Sharing!",   // Sharing
    "Thank you for Rating!",    // Rating
    "",                         // Notification
    "Claim your gift.",         // Gift
    "",                         // Other
};

}  // namespace

const char* CoinsAddedPopUp::DescFor(DescType rewardType) {
    const auto code = static_cast<size_t>(rewardType);
    return code < kDescTexts.size() ? kDescTexts[code] : nullptr;
}

rexo::Ref<CoinsAddedPopUp> CoinsAddedPopUp::Live;

void CoinsAddedPopUp::Awake() {
    instance = this;
    Live = this;
    if (Page) Page->setActive(false);
}

bool CoinsAddedPopUp::IsShown() const {
    return Page && Page->activeSelf();
}

void CoinsAddedPopUp::Open(int Coins, DescType rewardType) {
    gotCoins = Coins;
    offer_.begin();
    // A Close still pending from an earlier doubled claim would otherwise hide the new offer.
    cancelInvoke("Close");
    if (Page) Page->setActive(true);
    if (const char* text = DescFor(rewardType); text && Desc) Desc->text = text;
    if (RewardDesc) RewardDesc->text = std::to_string(Coins);
    rewards::SlideIn(PopUp.get(), {0, -20, 0}, {0, 1000, 0});
    rewards::GrowIn(Claim2XBtn.get(), 0.4f);
    rewards::GrowIn(ClaimBtn.get(), 2.5f);
}

void CoinsAddedPopUp::ClaimBtnClick() {
    // A second press finds the offer taken and pays nothing.
    if (!offer_.take()) return;
    rewards::Pay(gotCoins);
    rewards::ShowToastFor(gotCoins);
    Close();
}

void CoinsAddedPopUp::Claim2XBtnClick() {
    // Only checked, not taken, so an unfinished video leaves the plain claim available.
    if (!offer_.isOpen()) return;
    rexo::Ref<CoinsAddedPopUp> self(this);
    const uint32_t id = offer_.id();
    rewards::RequestVideo([self, id](bool rewarded) {
        CoinsAddedPopUp* popup = self.get();
        // The id ties the video to the offer it was asked for; if that was claimed or replaced
        // meanwhile, nothing is paid.
        if (!rewarded || !popup || !popup->offer_.take(id)) return;
        const int32_t doubled = rewards::Doubled(popup->gotCoins);
        rewards::Pay(doubled);
        rewards::ShowToastFor(doubled);
        popup->invoke("Close", DoubleCloseDelay, [self] {
            if (CoinsAddedPopUp* p = self.get()) p->Close();
        });
    });
}

void CoinsAddedPopUp::Close() {
    offer_.end();
    cancelInvoke("Close");
    if (Page) Page->setActive(false);
}

}  // namespace game
