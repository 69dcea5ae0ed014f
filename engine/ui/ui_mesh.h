#pragma once
// Triangles of interface graphics, grouped into draws by texture. Graphics add their triangles in their own
// local rectangle space; the interface then maps them to canvas units with the element's transform.
#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/mat4.h"
#include "engine/ui/ui_rect.h"

namespace rexo {

class Texture;

struct UiVertex {
    Vec2 position;
    Vec2 uv;  // v = 0 at the top row of the image
    Color color;
    Color outline;           // distance-field text: outline colour
    float outlineWidth = 0;  // distance-field text: outline width in field units
    float field = 0;         // 1: the texture holds a distance field (text), 0: colours
};

struct UiDraw {
    const Texture* texture;  // null: plain white
    size_t first, count;     // vertex range
};

class UiMesh {
  public:
    // Following triangles sample this texture (null: untextured).
    void setTexture(const Texture* texture);
    void triangle(const UiVertex& a, const UiVertex& b, const UiVertex& c);
    // An axis-aligned quad; uv.min is the image's top-left corner.
    void quad(const Rect& position, const Rect& uv, Color color);
    void quad(const Rect& position, const Rect& uv, const UiVertex& style);
    // Maps the vertices added since `from` by a transform and scales their colour alpha.
    void transform(size_t from, const Mat4& m, float alpha, Color tint);

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<UiDraw>& draws() const { return draws_; }
    size_t size() const { return vertices_.size(); }
    void clear();

  private:
    std::vector<UiVertex> vertices_;
    std::vector<UiDraw> draws_;
    const Texture* texture_ = nullptr;
};

}  // namespace rexo
