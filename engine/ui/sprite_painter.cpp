/*
 * Builds pictures from distance functions: the shape functions return closures that measure a
 * point against an edge, and combinators wrap such closures in new ones. SpritePainter evaluates a
 * shape at pixel centres, turns distance into coverage and blends the colour over a float canvas.
 * The order of fills therefore matters, and sprite() converts the canvas to bytes without changing
 * it.
 */
#include "engine/ui/sprite_painter.h"

#include <algorithm>
#include <cmath>

namespace rexo {
namespace shapes {

Shape circle(Vec2 c, float r) {
    return [=](Vec2 p) { return (p - c).length() - r; };
}
Shape ring(Vec2 c, float r, float hw) {
    return [=](Vec2 p) { return std::fabs((p - c).length() - r) - hw; };
}
Shape roundedBox(Vec2 c, Vec2 half, float r) {
    return [=](Vec2 p) {
        // q is measured from the centre of the corner arc. With half size 47 and radius 28, a
        // point 47 to the right of the centre has q = (28, -19), so the result is 28 + 0 - 28 = 0,
        // exactly on the edge.
        Vec2 q{std::fabs(p.x - c.x) - half.x + r, std::fabs(p.y - c.y) - half.y + r};
        Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        return outside.length() + std::min(std::max(q.x, q.y), 0.0f) - r;
    };
}
Shape segment(Vec2 a, Vec2 b, float hw) {
    return [=](Vec2 p) {
        Vec2 pa = p - a, ba = b - a;
        // Clamping gives the segment round ends; the lower bound keeps equal end points from
        // dividing by zero and leaves a dot.
        float h = mathf::clamp01(Vec2::dot(pa, ba) / std::max(1e-6f, Vec2::dot(ba, ba)));
        return (pa - ba * h).length() - hw;
    };
}
// Signed distance to a simple polygon (even-odd winding test), rounded by shrinking the distance.
Shape polygon(std::vector<Vec2> v, float rounding) {
    // Needs at least one point, and neighbouring points must differ because each edge's squared
    // length is a divisor. d stays squared until the end, and s flips at each edge crossing, so
    // either winding order works.
    return [v = std::move(v), rounding](Vec2 p) {
        float d = Vec2::dot(p - v[0], p - v[0]);
        float s = 1;
        for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
            Vec2 e = v[j] - v[i], w = p - v[i];
            Vec2 b = w - e * mathf::clamp01(Vec2::dot(w, e) / Vec2::dot(e, e));
            d = std::min(d, Vec2::dot(b, b));
            bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        return s * std::sqrt(d) - rounding;
    };
}
Shape join(Shape a, Shape b) {
    return [=](Vec2 p) { return std::min(a(p), b(p)); };
}
Shape cut(Shape a, Shape away) {
    return [=](Vec2 p) { return std::max(a(p), -away(p)); };
}
Shape intersect(Shape a, Shape b) {
    return [=](Vec2 p) { return std::max(a(p), b(p)); };
}
Shape moved(Shape s, Vec2 by) {
    return [=](Vec2 p) { return s(p - by); };
}

}  // namespace shapes

SpritePainter::SpritePainter(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, Color{1, 1, 1, 0}) {}

void SpritePainter::paint(const Shape& shape, float soft, const std::function<Color(Vec2)>& colour) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            Vec2 p{x + 0.5f, y + 0.5f};
            // Coverage is 0.5 on the edge and changes over `soft` pixels: with soft 28 it falls
            // from full at 14 pixels inside to none at 14 pixels outside.
            float cover = mathf::clamp01(0.5f - shape(p) / std::max(1.0f, soft));
            if (cover <= 0) continue;
            Color src = colour(p);
            src.a *= cover;
            Color& dst = pixels_[static_cast<size_t>(y) * width_ + x];
            // Colours are not premultiplied by alpha, hence the division in mix: alpha 0.5 over
            // 0.5 gives 0.75, and the new colour weighs two thirds.
            float a = src.a + dst.a * (1 - src.a);
            auto mix = [&](float s, float d) {
                return a > 0 ? (s * src.a + d * dst.a * (1 - src.a)) / a : s;
            };
            dst = {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), a};
        }
}

void SpritePainter::fill(const Shape& shape, Color color, float soft) {
    paint(shape, soft, [color](Vec2) { return color; });
}

void SpritePainter::fillGradient(const Shape& shape, Color top, Color bottom, float y0, float y1) {
    paint(shape, 1, [=](Vec2 p) { return Color::lerp(top, bottom, (p.y - y0) / std::max(1.0f, y1 - y0)); });
}

std::shared_ptr<Sprite> SpritePainter::sprite(SpriteBorder border) const {
    std::vector<uint8_t> rgba(pixels_.size() * 4);
    for (size_t i = 0; i < pixels_.size(); ++i) {
        const Color& c = pixels_[i];
        float ch[4] = {c.r, c.g, c.b, c.a};
        for (int k = 0; k < 4; ++k)
            rgba[i * 4 + k] = static_cast<uint8_t>(std::lround(mathf::clamp01(ch[k]) * 255));
    }
    return std::make_shared<Sprite>(width_, height_, std::move(rgba), border);
}

}  // namespace rexo
