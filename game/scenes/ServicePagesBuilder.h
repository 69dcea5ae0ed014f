#pragma once
#include "game/scenes/ServiceParts.h"

namespace rexo {
class Transform;
class World;
}  // namespace rexo

namespace game {

// The service popups of a scene on their own canvas (the menu advertisement only in the menu).
ServicePages BuildServicePages(rexo::World& w, bool inMenu);
// The more-games and social panels on the menu's main page.
MenuPromotions BuildMenuPromotions(rexo::Transform& mainPage);

}  // namespace game
