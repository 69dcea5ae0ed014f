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
};

struct UiDraw {
    const Texture* texture;  // null: plain colour
    bool field;              // the texture is a distance field (text)
    size_t first, count;     // vertex range
};

class UiMesh {
  public:
    // Following triangles sample this texture (null: untextured); distanceField marks text's glyph atlas.
    void setTexture(const Texture* texture, bool distanceField = false);
    const Texture* texture() const { return texture_; }
    void triangle(const UiVertex& a, const UiVertex& b, const UiVertex& c);
    // An axis-aligned quad; uv.min is the image's top-left corner.
    void quad(const Rect& position, const Rect& uv, Color color);
    void quad(const Rect& position, const Rect& uv, const UiVertex& style);
    // Maps the vertices added since `from` by a transform and scales their colour alpha; when that leaves
    // them all fully transparent they are dropped, since they would draw nothing.
    void transform(size_t from, const Mat4& m, float alpha, Color tint);

    // Whether the vertices added since `from` are one untextured, upright quad of one colour that covers the
    // whole of a drawable of `size` pixels (a page's dimming panel); its colour goes to `colour`.
    bool coversPlain(size_t from, Vec2 size, Color& colour) const;

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<UiDraw>& draws() const { return draws_; }
    size_t size() const { return vertices_.size(); }
    void clear();

  private:
    std::vector<UiVertex> vertices_;
    std::vector<UiDraw> draws_;
    void truncate(size_t from);

    const Texture* texture_ = nullptr;
    bool field_ = false;
};

}  // namespace rexo
