#pragma once
// Flies its object in each time it is shown: from its laid-out place shifted by defaultValue along
// _moveMode back to that place, over moveTime after moveDelay on tweenType.
#include "engine/core/behaviour.h"
#include "engine/math/vec.h"
#include "engine/tween/ease.h"

namespace game {

class MoveTweenAnim : public rexo::Behaviour {
  public:
    enum class MoveMode { Up, Down, Left, Right };

    MoveMode _moveMode = MoveMode::Up;
    float moveTime = 0.5f;
    float moveDelay = 0;
    float defaultValue = 1000;
    // The laid-out local place, captured the first time it is shown (again each time while it is zero).
    rexo::Vec3 _InitialPosition{};
    rexo::Ease tweenType = rexo::Ease::Spring;

  protected:
    void OnEnable() override;
};

}  // namespace game
