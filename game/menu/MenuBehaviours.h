#pragma once
// Attaches the menu's controller, pages, level list, settings and motions to the menu scene, and the sound
// switch to the level's pause page.
namespace game {
void RegisterMenuBehaviours();
}  // namespace game
