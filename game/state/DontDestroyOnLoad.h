#pragma once
// Keeps the object it sits on (a root object) across scene changes.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace game {

class DontDestroyOnLoad : public rexo::Behaviour {
  protected:
    void Awake() override { gameObject().markSurvivesSceneChange(); }
};

}  // namespace game
