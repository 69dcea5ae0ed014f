#pragma once
// Touch turning: while a pointer is held on an on-screen stick, every touch's sideways movement speeds up the
// dinosaur's turn and its vertical movement tilts the three cannons (within -7 to 10 degrees). The turn
// stops when the primary pointer is released.
#include "engine/core/behaviour.h"

namespace game {

class FirstPersonCamera : public rexo::Behaviour {
  public:
    static constexpr float MinPitch = -7, MaxPitch = 10;
    static constexpr float TurnPerPixel = 0.35f, PitchPerPixel = 0.12f;
    static constexpr float ZoomedTurn = 0.5f, NormalTurn = 1.5f;

    float rotationX = 0;  // accumulated turn input
    float rotationY = 0;  // cannon pitch

  protected:
    void Update() override;
};

}  // namespace game
