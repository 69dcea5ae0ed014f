#pragma once
// The menu scene "Menu": the menu camera over a small street where the first dinosaur stands, the showroom
// stage with its camera and the 15 showroom dinosaurs, and the canvas with the main page, the dinosaur
// selection page, the level selection page (pager and list), the settings page, the coin displays and the
// shutter. Button names are the ones the menu's dispatch compares.
#include "game/scenes/MenuParts.h"

namespace rexo {
class World;
}

namespace game {

MenuScene BuildMenuScene(rexo::World& world);

}  // namespace game
