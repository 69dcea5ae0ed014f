#pragma once
// Attaches the menu controller to the menu scene, with the stop-gap play button.
namespace game {
void RegisterMenuBehaviours();
}  // namespace game
