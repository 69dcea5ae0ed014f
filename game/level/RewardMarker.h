#pragma once
// The level's reward markers: the marker template (a gold coin that takes the first flight) and the spawner
// layer that the level's interface holds.
#include "engine/core/transform.h"

namespace rexo {
class World;
}

namespace game {

class Text_Up;

inline constexpr const char* kRewardMarkerTemplate = "RewardMarker";

// Adds the marker template to the world's named templates (once).
void RegisterRewardMarker(rexo::World& world);
// A layer stretched over `canvas` (an interface element) that spawns markers from the template.
Text_Up& BuildRewardMarkers(rexo::Transform& canvas);

}  // namespace game
