#pragma once
// Small pieces the look rigs share.
#include <cmath>

namespace game {

// Wraps the angle once by 360 when it lies beyond +-360, then clamps it to [min, max].
inline float WrapOnceAndClamp(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return angle < min ? min : angle > max ? max : angle;
}

// Tilts the dinosaur's three cannons to `pitch` degrees: local rotations (pitch, 270, 180), (pitch, 270, 0)
// and (pitch, 270, 180).
void PitchCannons(float pitch);

}  // namespace game
