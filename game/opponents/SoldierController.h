#pragma once
// A soldier of the level. For now it only takes damage and dies, counting its kill; walking, aiming and
// shooting are still to come.
#include "engine/core/behaviour.h"

namespace game {

class SoldierController : public rexo::Behaviour {
  public:
    static constexpr float kRemoveDelay = 3.0f;

    float MainHealth = 100;
    float personHealth = 100;
    bool IsKilled = false;

    // Takes mdamage health points, or the selected dinosaur's damage when mdamage is 0; at no health left the
    // soldier dies and is retagged "SecondHit".
    void RecieveDamage(int mdamage);
    // The death: counts the kill (and towards the mission), credits the score, shows a reward marker, and
    // switches the soldier off 3 s later.
    void Call_Death();
};

}  // namespace game
