#pragma once
// Grows its object in from zero width and height each time it is shown, or only the first time in a scene.
#include "engine/core/behaviour.h"
#include "engine/math/vec.h"
#include "engine/tween/ease.h"

namespace game {

class ScaleTweenAnim : public rexo::Behaviour {
  public:
    float AnimTime = 0.5f;
    float AnimDelay = 0;
    rexo::Vec3 DefaultScaleValue{1, 1, 1};
    rexo::Ease tweenType = rexo::Ease::Spring;
    bool IsAnimOncePerSceneActive = false;
    int Animcount = 0;  // grow-ins run so far

  protected:
    void OnEnable() override;
};

}  // namespace game
