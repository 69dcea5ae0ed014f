#pragma once
// Puts the contact handler into the level scene: the dinosaur's colliders and the reward markers of the
// level interface. The things it acts on are the opponents' (OpponentBehaviours).
namespace game {

void RegisterSmashBehaviours();

}  // namespace game
