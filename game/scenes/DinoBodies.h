#pragma once
// The dinosaurs as scene objects: the 15 playable bodies of the level (under the dinosaur controller) and
// the 15 showroom models of the menu.
//
// A playable body is an object named "Dino" (the name the opponents' sight rays look for), tagged "Dinos",
// on the player layer, carrying the rigid body, the main box collider and the clip player ("IdleNew",
// "WalkNew", "RunNew", "Bite", "Die"). It walks along its own +x axis, so its model hangs under it turned
// by 90 degrees. Its children are the camera places, the three cannons with their shoot points, the aim
// point, and the head and tail colliders.
#include "game/scenes/LevelParts.h"

namespace rexo {
class World;
}
namespace game::art {
struct DinoPlan;
}

namespace game {

DinoBody BuildPlayerBody(rexo::World& world, rexo::Transform& parent, int index);
// A showroom model standing at the parent's origin, facing +z, idling.
ObjectRef BuildShowroomDino(rexo::World& world, rexo::Transform& parent, int index);
// The body plan of the catalogue's dinosaur of that index.
const art::DinoPlan& ShowroomPlan(int index);

}  // namespace game
