#pragma once
// Attaches the player dinosaur and its follow camera to the city level scene: the controller on the bodies'
// parent, a record on each body, the camera script on the level camera, with their fields and the jump
// button.
namespace game {
void RegisterDinoBehaviours();
}  // namespace game
