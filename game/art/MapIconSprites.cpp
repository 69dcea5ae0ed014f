/*
 * Paints the round marker icons and the radar arrow into small sprites, layering shapes from back
 * to front. Both public functions paint on their first call and then hand out references to
 * function-local statics, so later calls share the same sprites. The first request for one round
 * icon paints them all.
 */
#include "game/art/MapIconSprites.h"

#include <array>

#include "engine/ui/sprite_painter.h"

namespace game::art {
namespace {

using namespace rexo::shapes;
using rexo::Color;
using rexo::Shape;
using rexo::Vec2;

constexpr int kIconSize = 40;
constexpr int kArrowSize = 32;
const Color kOutline{0.08f, 0.08f, 0.1f, 1};

// A shape drawn in a box of `from` pixels, drawn into one of `to` pixels.
Shape Scaled(Shape s, float from, float to) {
    const float k = to / from;
    // The point is divided by k and the distance multiplied by k again, so that the result is
    // still measured in target pixels.
    return [s = std::move(s), k](Vec2 p) { return s(p * (1 / k)) * k; };
}

std::shared_ptr<rexo::Sprite> PaintIcon(Silhouette figure) {
    constexpr float c = kIconSize * 0.5f;
    rexo::SpritePainter p(kIconSize, kIconSize);
    // With c = 20 the radii 19.5, 17.5 and 16 leave a white rim of 2 pixels and a dark one of 1.5.
    p.fill(circle({c, c}, c - 0.5f), Color::white());
    p.fill(circle({c, c}, c - 2.5f), kOutline);
    p.fill(circle({c, c}, c - 4), SilhouetteColour(figure));
    // The figure a little smaller than the disc, so that its feet and guns stay inside.
    const float inner = kIconSize - 8;
    p.fill(moved(Scaled(SilhouetteShape(figure), kSilhouetteBox, inner), {4, 4}), kOutline);
    return p.sprite();
}

std::shared_ptr<rexo::Sprite> PaintArrow() {
    constexpr float s = kArrowSize;
    rexo::SpritePainter p(kArrowSize, kArrowSize);
    const Shape arrow = polygon({{s * 0.5f, 2}, {s - 3, s - 4}, {s * 0.5f, s * 0.68f}, {3, s - 4}}, 1);
    // Taking 2 from the distance grows the arrow by 2 pixels all round for a dark edge; the white
    // fill has to follow it.
    p.fill([arrow](Vec2 q) { return arrow(q) - 2; }, kOutline);
    p.fill(arrow, Color::white());
    return p.sprite();
}

}  // namespace

const std::shared_ptr<rexo::Sprite>& MapIconSprite(Silhouette figure) {
    static const auto icons = [] {
        std::array<std::shared_ptr<rexo::Sprite>, static_cast<size_t>(Silhouette::Count)> all;
        for (size_t i = 0; i < all.size(); ++i) all[i] = PaintIcon(static_cast<Silhouette>(i));
        return all;
    }();
    return icons[static_cast<size_t>(figure)];
}

const std::shared_ptr<rexo::Sprite>& RadarArrowSprite() {
    static const auto arrow = PaintArrow();
    return arrow;
}

}  // namespace game::art
