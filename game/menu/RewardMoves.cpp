/*
 * Helpers shared by the reward popups for animation, payment and video requests. Each copes with
 * an absent panel or service by returning early or logging, so popups can call them
 * unconditionally.
 */
#include "game/menu/RewardMoves.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/core/game_object.h"
#include "engine/platform/log.h"
#include "engine/tween/tweens.h"
#include "game/services/AdManager.h"
#include "game/state/CallbacksController.h"

namespace game::rewards {

void SlideIn(rexo::GameObject* panel, rexo::Vec3 origin, rexo::Vec3 from) {
    if (!panel) return;
    // A slide still running would keep moving the panel after it is put back at its origin.
    rexo::tween::cancel(*panel);
    panel->transform().setLocalPosition(origin);
    rexo::tween::moveLocalFrom(*panel, from, kSlideTime).setEase(rexo::Ease::Spring);
}

void GrowIn(rexo::GameObject* button, float delay, bool reset) {
    if (!button) return;
    if (reset) {
        rexo::tween::cancel(*button);
        button->transform().setLocalScale({1, 1, 1});
    }
    rexo::tween::growIn(*button, kGrowTime).setEase(rexo::Ease::Spring).setDelay(delay);
}

void Pay(int coins) {
    if (CallbacksController* credit = CallbacksController::instance.get())
        credit->AddCoins(coins);
    else
        rexo::log::warn("rewards", "no coin credit to pay " + std::to_string(coins) + " coins");
}

int32_t Doubled(int32_t coins) {
    // Doubled in 64 bits and then clamped: 1,500,000,000 gives 2,147,483,647 instead of
    // overflowing.
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{coins} * 2, INT32_MIN, INT32_MAX));
}

void ShowToastFor(int64_t coins) {
    AdManager* ads = AdManager::instance.get();
    // Only the message includes the ad manager's extra amount; nothing is paid here, so Pay must
    // be called separately.
    const int64_t shown = static_cast<int64_t>(ads ? ads->RewardToWatchAnotherVideo : 0) + coins;
    const std::string toast = std::to_string(shown) + " coins added successfully";
    if (ads)
        ads->ShowToast(toast);
    else
        rexo::log::info("rewards", "toast: " + toast);
}

bool RequestVideo(std::function<void(bool rewarded)> callback) {
    AdManager* ads = AdManager::instance.get();
    if (!ads) {
        rexo::log::warn("rewards", "no ad manager to play a rewarded video");
        // The callback is dropped uncalled here, so the caller must act on false.
        return false;
    }
    ads->ShowRewardVideoWithCallback(std::move(callback));
    return true;
}

}  // namespace game::rewards
