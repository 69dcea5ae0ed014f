#pragma once
// Attaches the start-up and scene flow to the scenes: the service object with its loading screen in the boot
// scene and the transit script of "Loading", with their fields.
namespace game {
void RegisterBootBehaviours();
}  // namespace game
