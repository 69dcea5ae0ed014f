#pragma once
// Offers the rewards on the menu, one popup at a time: the welcome gift until it is claimed, the offline
// earnings at launch when a whole hour has passed since their last offer, and the daily gift when 24 hours
// have passed since its last offer. The setting "debug.reward_popup" opens the named popup instead.
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"

namespace game {

class RewardOffers : public rexo::Behaviour {
  public:
    static constexpr double DailyHours = 24;
    static constexpr double OfflineMinHours = 1;

    enum class Offer { WelcomeGift, OfflineEarnings, DailyGift };
    // What is due, in the order shown, for the hours since each offer; `atLaunch` is the first menu of the
    // run. A clock set back (negative hours) makes nothing due.
    static std::vector<Offer> Due(bool atLaunch, double offlineHours, double dailyHours);
    // Forgets that the launch's offer was made (tests).
    static void ResetLaunch();

    // Opens a popup by its class name for a look at it (the setting "debug.reward_popup"); false for a name
    // that is none.
    static bool Preview(std::string_view name);

  protected:
    void Start() override;
    void Update() override;

  private:
    std::vector<Offer> queue_;
    double offlineHours_ = 0;
};

}  // namespace game
