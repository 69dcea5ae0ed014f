#pragma once
// An explosive object of the level (tagged "Hydrant"). For now it only bursts once and hurts the dinosaur;
// the enlarged trigger that chains blasts, the effects and the body are still to come.
#include "engine/core/behaviour.h"

namespace game {

class BarrelBlast : public rexo::Behaviour {
  public:
    static constexpr float kDisableDelay = 0.2f;
    static constexpr float kFailDelay = 0.3f;

    // Strength: the dinosaur loses DamagePercent x 0.5 per burst.
    int DamagePercent = 50;

    // Bursts the barrel: the first burst retags it "SecondHit"; every call switches it off 0.2 s later.
    virtual void MakeBlast();
    // Hurts the selected dinosaur by DamagePercent x 0.5; the level fails 0.3 s after its health is gone.
    void ShotDino();
    // Switches the barrel's object off.
    void diablecoll();
};

}  // namespace game
