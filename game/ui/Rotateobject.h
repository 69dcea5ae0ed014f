#pragma once
// Turns its object about its own forward axis at `speed` degrees per second, clockwise seen from the front
// when `direction` is set.
#include "engine/core/behaviour.h"

namespace game {

class Rotateobject : public rexo::Behaviour {
  public:
    float speed = 5;
    bool direction = false;
    float directionmodifier = 1;  // -1 when direction is set, taken each time the object is shown

  protected:
    void OnEnable() override { directionmodifier = direction ? -1.0f : 1.0f; }
    void Update() override;
};

}  // namespace game
