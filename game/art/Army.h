#pragma once
// The opponents' models: soldier, tank, rocket launcher jeep, six robots, drone, gun jeep, gun tower, turret
// and the rival dinosaur, each a rig with the parts its behaviour turns, fires from, shows or hides. Models
// face +z with their feet (or wheels) at y = 0; a drone's body hangs at its root.
#include "engine/anim/animator_controller.h"
#include "game/art/Rig.h"
#include "game/common/Kinds.h"

namespace game::art {

struct UnitModel {
    Rig rig;
    rexo::Vec3 colliderSize{1, 1, 1};
    rexo::Vec3 colliderCenter{0, 0.5f, 0};
    float height = 2;  // top of the model, where the health bar floats
};

// variant: robot model 1..6; the rival's body plan index 0..14.
const UnitModel& UnitModelOf(OpponentKind kind, int variant = 0);

// A floating health bar on a rig: the back ("HealthBar") with its fill ("HealthObj") as child.
void AddHealthBar(Rig& rig, float y, float width);

// A robot walks while the float "Forwards" is above 0.5 and falls at the trigger "Dead2".
rexo::ControllerPtr RobotAnimator(int variant);
// A rival dinosaur by its integer "AnimCount": 0 idles, 1 walks, 2 runs, 3 bites (its snap calls
// "DamgetoPlayer"), 4 dies.
rexo::ControllerPtr RivalAnimator(int plan);
// A turret weapon recoils at the trigger "Fire", calling "fire" as the shot goes off.
rexo::ControllerPtr TurretWeaponAnimator();

// The small waypoint tank that turret shells destroy: its "Body" (hull and turret) faces +z.
const UnitModel& SmallTankModel();
// It stands by the bool "Idle" and drives by "MoveForward"; the bools "Dead1" .. "Dead3" topple its body
// three ways and win over the others.
rexo::ControllerPtr SmallTankAnimator();

// Part names the behaviours look for.
inline constexpr const char* kPartHealthBar = "HealthBar";  // parent of the bar, hidden at death
inline constexpr const char* kPartHealthObj = "HealthObj";  // the bar; its x scale shows the health
inline constexpr const char* kPartFirePoint = "FirePoint";
inline constexpr const char* kPartFireEffect = "FireEffect";
inline constexpr const char* kPartBlastEffect = "BlastEffect";
inline constexpr const char* kPartDestroyObj = "DestroyObj";
inline constexpr const char* kPartMapIcon = "MapIcon";
inline constexpr const char* kPartTurret = "Turret";
inline constexpr const char* kPartCannon = "Cannon";
inline constexpr const char* kPartRefPoint = "RefPoint";
inline constexpr const char* kPartPiece = "Piece";  // Piece1, Piece2 ... thrown apart at death
inline constexpr const char* kPartGun = "Gun";
inline constexpr const char* kPartWheel = "Wheel";  // Wheel1 .. Wheel4
inline constexpr const char* kPartBlood = "BloodObj";
inline constexpr const char* kPartHorizontalAxis = "HorizontalAxis";
inline constexpr const char* kPartVerticalAxis = "VerticalAxis";
inline constexpr const char* kPartWeapon = "Weapon";
inline constexpr const char* kPartGunEnd = "GunEnd";
inline constexpr const char* kPartSmoke = "SmokeBarrel";

}  // namespace game::art
