#pragma once
// A rival dinosaur ("AttackDino"). Stand-in until the rivals' own behaviour arrives: it marks rivals so that
// projectiles know what they hit.
#include "engine/core/behaviour.h"

namespace game {

class AttackDino : public rexo::Behaviour {
  public:
    // A hit worth damage (a projectile deals 2, half of which counts).
    virtual void ApplyDamage(int damage) { (void)damage; }
};

}  // namespace game
