#pragma once
// Paints anti-aliased shapes into a sprite from signed distance functions (pixels, negative inside). The
// coordinates are pixels with y pointing down, as the picture is stored.
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "engine/ui/sprite.h"

namespace rexo {

using Shape = std::function<float(Vec2)>;

namespace shapes {
Shape circle(Vec2 centre, float radius);
Shape ring(Vec2 centre, float radius, float halfWidth);
Shape roundedBox(Vec2 centre, Vec2 halfSize, float radius);
Shape segment(Vec2 a, Vec2 b, float halfWidth);
Shape polygon(std::vector<Vec2> points, float rounding = 0);
Shape join(Shape a, Shape b);
Shape cut(Shape a, Shape away);
Shape intersect(Shape a, Shape b);
Shape moved(Shape s, Vec2 by);
}  // namespace shapes

class SpritePainter {
  public:
    SpritePainter(int width, int height);
    // Paints colour over what is there, within the shape; `soft` widens the edge (a blur, in pixels).
    void fill(const Shape& shape, Color color, float soft = 1);
    // A vertical gradient from `top` at row y0 to `bottom` at row y1.
    void fillGradient(const Shape& shape, Color top, Color bottom, float y0, float y1);
    std::shared_ptr<Sprite> sprite(SpriteBorder border = {}) const;
    Color at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

  private:
    void paint(const Shape& shape, float soft, const std::function<Color(Vec2)>& colour);
    int width_, height_;
    std::vector<Color> pixels_;
};

}  // namespace rexo
