#pragma once
// The coin effect of a claim: each time it is shown, its coins fly out from the centre in a ring and fade.
#include "engine/core/behaviour.h"

namespace game {

class CoinBurst : public rexo::Behaviour {
  public:
    static constexpr int Coins = 10;
    static constexpr float Radius = 300;
    static constexpr float Duration = 0.8f;

  protected:
    void OnEnable() override;
};

}  // namespace game
