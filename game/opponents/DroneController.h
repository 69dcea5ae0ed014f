#pragma once
// A drone ("Drone"). Stand-in until the drones' own behaviour arrives: it marks drones so that projectiles
// know what they hit.
#include "engine/core/behaviour.h"

namespace game {

class DroneController : public rexo::Behaviour {
  public:
    // One projectile hit.
    virtual void ApplyDamage() {}
};

}  // namespace game
