#pragma once
// The named templates of the opponents and of the small things copied during play: "Soldier", "Tanker",
// "Jeep Launcher", "Drone", "Robot_1" .. "Robot_6", "AttackDino" (one per body plan as "AttackDino_<n>", with
// "AttackDino" the first), "Jeep", "GunTower", "Turret", the turret's "Shell", the effects "MuzzleFlash" and
// "BloodPart", and "Statue" (a statue that counts as an armoured target).
namespace game {

void RegisterUnitTemplates();

inline constexpr const char* kShellTemplate = "Shell";
inline constexpr const char* kMuzzleFlashTemplate = "MuzzleFlash";
inline constexpr const char* kBloodTemplate = "BloodPart";

}  // namespace game
