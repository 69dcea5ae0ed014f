#pragma once
// Scales its object to (1.1, 1.1) once, from its first frame, with scene-set timing, curve and loop.
#include "engine/core/behaviour.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace game {

class ScaleObj : public rexo::Behaviour {
  public:
    float _time = 0.5f;
    float _delay = 0;
    rexo::Ease _easetype = rexo::Ease::Linear;
    rexo::LoopType _looptype = rexo::LoopType::PingPong;

  protected:
    void Start() override;
};

}  // namespace game
