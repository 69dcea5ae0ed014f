#pragma once
// Humanoid rigs: the city's people in a few clothing colours, and the soldier in khaki with helmet, pack and
// rifle. Parts follow the gait naming (Body, Head, LegL/LegR, ArmL/ArmR); the model faces +z, feet at y = 0.
#include "engine/anim/animator_controller.h"
#include "engine/anim/gaits.h"
#include "game/art/Rig.h"

namespace game::art {

constexpr float kPersonHip = 0.95f;

const Rig& PersonRig(int variant);
const Rig& SoldierRig();
rexo::gait::Limbs HumanLimbs();

// A person walks (the entry state); the trigger "DieAnim" drops it, "CurrentAnimationtrig" sets it walking.
rexo::ControllerPtr PersonAnimator();
// A soldier by its integer "AnimCount": 5 walks, 10 stands and shoots, 20 lies dead; 0 idles.
rexo::ControllerPtr SoldierAnimator();

// Parts of the soldier that its behaviour uses.
inline constexpr const char* kPartRifle = "Rifle";
inline constexpr const char* kPartBulletPos = "BulletPos";

}  // namespace game::art
