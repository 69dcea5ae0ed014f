#pragma once
// What the contact handler does to things outside the touched object: the dinosaur's movement and the
// movers of vehicles and people (the dinosaur's health and the level's sounds are LevelServices).
#include "engine/math/vec.h"
#include "game/level/LevelServices.h"

namespace rexo {
class GameObject;
}

namespace game {

// The selected dinosaur's movement of the last frame (zero without a dinosaur); knock-aways push along it.
rexo::Vec3 CurrentDinoMovement();
// Stops the object's waypoint mover, if it has one.
void StopWaypointMover(rexo::GameObject& obj);
// Switches off the object's navigation agent (and, through the opponents' share of the step, its wanderer)
// when it has one, and its animator.
void StopNavigation(rexo::GameObject& obj);
// Switches off the object's navigation agent, if it has one.
void DisableAgent(rexo::GameObject& obj);

}  // namespace game
