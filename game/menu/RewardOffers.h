#pragma once
// Offers the rewards on the menu, one popup at a time: the welcome gift until it is claimed, the offline
// earnings at launch when a whole hour has passed since their last offer, and the daily gift when 24 hours
// have passed since its last offer.
#include <vector>

#include "engine/core/behaviour.h"

namespace game {

class RewardOffers : public rexo::Behaviour {
  public:
    static constexpr double DailyHours = 24;
    static constexpr double OfflineMinHours = 1;

    enum class Offer { WelcomeGift, OfflineEarnings, DailyGift };
    // What is due now, in the order shown; `atLaunch` is the first menu of the run.
    static std::vector<Offer> Due(bool atLaunch);
    // Forgets that the launch's offer was made (tests).
    static void ResetLaunch();

  protected:
    void Start() override;
    void Update() override;

  private:
    std::vector<Offer> queue_;
    double offlineHours_ = 0;
};

}  // namespace game
