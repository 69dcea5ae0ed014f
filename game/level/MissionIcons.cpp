/*
 * Paints the round mission badges from the shared unit silhouettes and keeps one set for the whole
 * program.
 */
#include "game/level/MissionIcons.h"

#include "engine/ui/sprite_painter.h"
#include "game/art/UnitSilhouettes.h"

namespace game {
namespace {

using namespace rexo::shapes;
using art::Silhouette;
using rexo::Color;

constexpr int kSize = 64;
const Color kBadge{0.12f, 0.13f, 0.16f, 0.85f};
const Color kRim{1, 1, 1, 0.9f};

MissionIcons::SpritePtr Badge(Silhouette figure) {
    rexo::SpritePainter p(kSize, kSize);
    // The smaller disc covers the middle of the larger one and leaves a rim 31 - 28 = 3 wide.
    p.fill(circle({32, 32}, 31), kRim);
    p.fill(circle({32, 32}, 28), kBadge);
    p.fill(art::SilhouetteShape(figure), art::SilhouetteColour(figure));
    return p.sprite();
}

}  // namespace

const MissionIcons& MissionIcons::Get() {
    // The values fill the struct by position, so their order must match the members in the header.
    static const MissionIcons icons{Badge(Silhouette::Soldier), Badge(Silhouette::Tank),
                                    Badge(Silhouette::Robot),   Badge(Silhouette::Drone),
                                    Badge(Silhouette::Rival),   Badge(Silhouette::Statue)};
    return icons;
}

}  // namespace game
