#pragma once
// The menu scene "Menu": the menu camera over a small street where the first dinosaur stands, the showroom
// stage with its camera and the 15 showroom dinosaurs, and the canvas with the main page, the dinosaur
// selection page, the level selection page (pager and list), the settings page, the coin displays and the
// shutter. Button names are the ones the menu's dispatch compares.
#include "game/scenes/MenuParts.h"

namespace rexo {
class GameObject;
class World;
}  // namespace rexo

namespace game {

MenuScene BuildMenuScene(rexo::World& world);
// Starts making the menu's art on a worker thread (its street, the showroom dinosaurs, the level pictures),
// so that the menu's build finds it made; the boot does, while it waits for the configuration. The worker
// belongs to the holder, an object of the boot scene: it ends (between pieces) when the holder goes.
void StartMakingMenuArt(rexo::GameObject& holder);

}  // namespace game
