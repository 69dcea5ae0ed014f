#pragma once
// What the contact handler does to things outside the touched object: the dinosaur's health and movement,
// the level's sounds, and the movers of vehicles and people.
#include "engine/math/vec.h"
#include "game/level/ContactBranches.h"

namespace rexo {
class GameObject;
}

namespace game {

// The selected dinosaur's movement of the last frame (zero without a dinosaur); knock-aways push along it.
rexo::Vec3 CurrentDinoMovement();
// The damage the selected dinosaur deals per hit (0 without a dinosaur).
float SelectedDinoDamage();
// Adds health to the selected dinosaur, capped at its full health, and refreshes the health bar.
void HealDino(float amount);
// Takes health from the selected dinosaur (no blood flash) and refreshes the health bar.
void HurtDino(float amount);
// Plays one of the level's sounds, if the level has it.
void PlayContactSound(ContactSound sound);
// Stops the object's waypoint mover, if it has one.
void StopWaypointMover(rexo::GameObject& obj);
// Switches off the object's navigation agent (and its wanderer) when it has one, and its animator.
void StopNavigation(rexo::GameObject& obj);
// Switches off the object's navigation agent, if it has one.
void DisableAgent(rexo::GameObject& obj);

}  // namespace game
