#pragma once
// The level interface on its canvas: the controls and displays of play (stick, fire, jump, pause, camera,
// zoom and map buttons; timer, target, health, damage, the mission panel and the minimap) and the pages
// (mission preview, first-visit help, pause, fail pop-up, mission complete, level complete, level fail,
// blood overlay, large map). Every button carries the name its page's handler dispatches on.
#include <memory>

#include "game/scenes/LevelParts.h"

namespace rexo {
class Texture;
}

namespace game {

void BuildLevelInterface(LevelScene& scene, rexo::GameObject& canvas, std::shared_ptr<rexo::Texture> map);

}  // namespace game
