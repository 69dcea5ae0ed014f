#pragma once
// The named templates of the opponents and of the small things copied during play: "Soldier", "Tanker",
// "Jeep Launcher", "Drone", "Robot_1" .. "Robot_6", "AttackDino" (one per body plan as "AttackDino_<n>", with
// "AttackDino" the first), "Jeep", "GunTower", "Turret", the turret's "Shell", the small waypoint tank
// "SmallTank", and the effects by name
// ("Dust", "Smoke", "Fire", "Sparks", "Blood", "Explosion", "BigExplosion", "Coins", "MuzzleFlash", "Splash",
// and "BloodPart" for people).
namespace rexo {
class World;
}

namespace game {

void RegisterUnitTemplates(rexo::World& world);

inline constexpr const char* kShellTemplate = "Shell";
inline constexpr const char* kSmallTankTemplate = "SmallTank";
inline constexpr const char* kMuzzleFlashTemplate = "MuzzleFlash";
inline constexpr const char* kBloodTemplate = "BloodPart";

}  // namespace game
