#pragma once
// What the ad manager reaches in other folders: the popups it offers after a result and the coin credit.
// Folders depend one way, so those features publish themselves here instead of being included: a popup when
// its live instance is created, the coin credit at start-up.
#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "game/common/AdReports.h"

namespace game {

enum class AdPopup { RatePage, SharePage, GiftBoxPopUp, WatchToUnlockPopUp, MenuAdPage };

class AdManagerHooks {
  public:
    // open runs while live exists; a newer popup of the same kind replaces the older one.
    static void PublishPopup(AdPopup popup, rexo::Ref<rexo::Behaviour> live, std::function<void()> open);
    // Opens the live popup of the kind; false (logged) when there is none.
    static bool OpenPopup(AdPopup popup);

    using CoinCredit = std::function<void(int coins, ads::RewardDescType, ads::RewardType)>;
    static void PublishCoinCredit(CoinCredit credit);
    // false (logged) when no coin credit was published.
    static bool CreditCoins(int coins, ads::RewardDescType desc, ads::RewardType type);

    // Forgets everything published (tests).
    static void Clear();
};

}  // namespace game
