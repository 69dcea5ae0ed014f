#pragma once
// On a rate button: offers the rating page until the game has been rated, then stays disabled.
#include "engine/core/behaviour.h"

namespace game {

class RateBtnHandler : public rexo::Behaviour {
  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    void RateSuccess();
    int subscription_ = 0;
};

}  // namespace game
