#pragma once
// What the daily gift and the offline earnings share: the entrance from the left, the claim (pay the amount
// on offer, coin effect, toast, close after 1.5 s) and the claim-double (a rewarded video; completed pays
// twice the amount, reported unfinished pays the amount, no report pays nothing and the page stays).
#include <cstdint>

#include "game/menu/RewardPopUp.h"

namespace game {

class TimedRewardPage : public RewardPopUp {
  public:
    static constexpr float CloseDelay = 1.5f;
    static constexpr float EntranceX = -1000.0f;

    rexo::Ref<rexo::GameObject> ClaimDouble, Claim;

  protected:
    virtual int32_t& Amount() = 0;
    virtual rexo::GameObject* Effect() = 0;

    // Shows the page and runs the entrance with the claim buttons' delays.
    void Enter(float claimDoubleDelay, float claimDelay);
    void ClaimOffered();
    void ClaimDoubleOffered();
    void CloseTimed();
    // After the page has been hidden.
    virtual void Closed() {}

  private:
    void pay(int32_t coins);
};

}  // namespace game
