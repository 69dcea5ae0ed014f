#pragma once
// The figures of the opponent kinds as paintable shapes in a 64 x 64 pixel box (y down): the mission badges
// and the map icons draw them at their own sizes.
#include "engine/math/color.h"
#include "engine/ui/sprite_painter.h"

namespace game::art {

enum class Silhouette { Soldier, Tank, Robot, Drone, Rival, Statue, Jeep, Tower, Count };

inline constexpr float kSilhouetteBox = 64;

rexo::Shape SilhouetteShape(Silhouette figure);
// The colour the kind wears everywhere it is shown (badges, map icons, radar arrows).
rexo::Color SilhouetteColour(Silhouette figure);

}  // namespace game::art
