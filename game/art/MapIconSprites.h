#pragma once
// The pictures of the map markers: one round icon per opponent kind (the kind's colour behind its figure,
// so that kinds tell apart at a glance on the grass and the streets) and the radar arrow (white, tinted by
// the marker; it points up).
#include <memory>

#include "game/art/UnitSilhouettes.h"

namespace rexo {
class Sprite;
}

namespace game::art {

// Painted on first use and shared.
const std::shared_ptr<rexo::Sprite>& MapIconSprite(Silhouette figure);
const std::shared_ptr<rexo::Sprite>& RadarArrowSprite();

}  // namespace game::art
