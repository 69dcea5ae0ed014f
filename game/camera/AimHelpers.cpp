/*
 * Sets the local rotation of the first three listed cannons outright, so repeated calls do not add
 * up; null entries are skipped.
 */
#include "game/camera/AimHelpers.h"

#include <array>

#include "engine/core/transform.h"
#include "game/camera/LevelLink.h"

namespace game {

void PitchCannons(float pitch) {
    constexpr std::array<float, 3> kRoll = {180, 0, 180};
    const std::vector<rexo::Transform*> cannons = LevelLink::Cannons();
    for (size_t i = 0; i < cannons.size() && i < kRoll.size(); ++i)
        if (cannons[i]) cannons[i]->setLocalEulerAngles({pitch, 270, kRoll[i]});
}

}  // namespace game
