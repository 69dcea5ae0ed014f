#pragma once
// An endless pulse of its object's scale while it is shown: from 1 to (_xx, _yy) and back (by default).
#include "engine/core/behaviour.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace game {

class LoopScaleTweenAnim : public rexo::Behaviour {
  public:
    float _xx = 1.1f;
    float _yy = 1.1f;
    float _time = 0.5f;
    float _delay = 0;
    rexo::Ease _easetype = rexo::Ease::Linear;
    rexo::LoopType _looptype = rexo::LoopType::PingPong;

  protected:
    void OnEnable() override;

  private:
    void StartAnim();
};

}  // namespace game
