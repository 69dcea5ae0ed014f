#pragma once
// The level countdown. For now it only carries the failed state that stops the dinosaur.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace game {

class GameTimerHandler : public rexo::Behaviour {
  public:
    static rexo::Ref<GameTimerHandler> myScript;

    bool Is_LevelFail = false;  // the level is failed: the dinosaur does not move and the timer does not run

  protected:
    void Awake() override { myScript = this; }
};

}  // namespace game
