#pragma once
// Puts the opponents and the city's live things into the scenes (barrels, soldiers, animals, walkers and
// wanderers) and registers their share of the dinosaur's contact steps with the level.
namespace game {

void RegisterOpponentBehaviours();
// Only the contact steps (RegisterOpponentBehaviours includes them); calling it again changes nothing.
void RegisterOpponentContactSteps();

}  // namespace game
