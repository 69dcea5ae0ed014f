#pragma once
// Draws the eye to a button: delayTime seconds after its first frame, if the button is at its plain scale,
// it punches its scale for ever, each punch lasting totalTime x 2 seconds.
#include "engine/core/behaviour.h"

namespace game {

class ButtonHighLightScript : public rexo::Behaviour {
  public:
    float changeAmount = 0.1f;
    float totalTime = 0.25f;
    float delayTime = 2;

  protected:
    void Start() override;
};

}  // namespace game
