#pragma once
// The icons of the mission rows, one per opponent kind: a round badge with the kind's silhouette in its
// colour (khaki soldier, army-green tank, grey robot, dark drone, orange rival dinosaur, stone statue).
#include <memory>

namespace rexo {
class Sprite;
}

namespace game {

struct MissionIcons {
    using SpritePtr = std::shared_ptr<rexo::Sprite>;
    SpritePtr soldier, tanker, robot, drone, rival, statue;

    // Painted on first use and shared.
    static const MissionIcons& Get();
};

}  // namespace game
