#pragma once
// The level's control rig: reads the second stick's axes each frame ("Horizontal2", "Vertical2",
// "Camera X", "Camera Y"); the touch look turns the rig's object.
#include "engine/core/behaviour.h"

namespace game {

class Controller : public rexo::Behaviour {
  public:
    float Horizontal2 = 0, Vertical2 = 0, CameraX = 0, CameraY = 0;

  protected:
    void Update() override;
};

}  // namespace game
