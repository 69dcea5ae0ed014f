/*
 * Holds one slot for each popup kind and a single coin-credit function. Features fill them through
 * the Publish calls, and OpenPopup and CreditCoins look them up at the moment of use. Publishing
 * must therefore come first: a call that finds nothing logs, returns false and is not queued for
 * later.
 */
#include "game/services/AdManagerHooks.h"

#include <array>
#include <string>

#include "engine/platform/log.h"

namespace game {
namespace {

// Indexed by the AdPopup value, so the order must match the enum; otherwise the log names the
// wrong popup.
constexpr std::array<const char*, 5> kPopupNames = {"RatePage", "SharePage", "GiftBoxPopUp",
                                                    "WatchToUnlockPopUp", "MenuAdPage"};

struct PopupSlot {
    rexo::Ref<rexo::Behaviour> live;
    std::function<void()> open;
};

// Built on first use, so publishing works however early it happens.
std::array<PopupSlot, kPopupNames.size()>& popups() {
    static std::array<PopupSlot, kPopupNames.size()> slots;
    return slots;
}

AdManagerHooks::CoinCredit& coinCredit() {
    static AdManagerHooks::CoinCredit credit;
    return credit;
}

}  // namespace

void AdManagerHooks::PublishPopup(AdPopup popup, rexo::Ref<rexo::Behaviour> live,
                                  std::function<void()> open) {
    popups()[static_cast<size_t>(popup)] = {live, std::move(open)};
}

bool AdManagerHooks::OpenPopup(AdPopup popup) {
    PopupSlot& slot = popups()[static_cast<size_t>(popup)];
    // Covers both a kind never published and one whose instance has since gone.
    if (!slot.live || !slot.open) {
        rexo::log::info("ads", std::string("no ") + kPopupNames[static_cast<size_t>(popup)] + " to open");
        return false;
    }
    slot.open();
    return true;
}

void AdManagerHooks::PublishCoinCredit(CoinCredit credit) {
    coinCredit() = std::move(credit);
}

bool AdManagerHooks::CreditCoins(int coins, ads::RewardDescType desc, ads::RewardType type) {
    if (!coinCredit()) {
        rexo::log::warn("ads", "no coin credit to pay " + std::to_string(coins) + " coins");
        return false;
    }
    coinCredit()(coins, desc, type);
    return true;
}

void AdManagerHooks::Clear() {
    popups() = {};
    coinCredit() = nullptr;
}

}  // namespace game
