#pragma once
// Puts the contact handler and the things it acts on into the scenes: the dinosaur's colliders, the reward
// markers of the level interface, barrels, soldiers, animals, walkers and wanderers.
namespace game {

void RegisterSmashBehaviours();

}  // namespace game
