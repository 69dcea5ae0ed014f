#include "engine/ui/raw_image.h"

namespace rexo {

void RawImage::populate(UiMesh& mesh, const Rect& rect) {
    if (!texture) return;
    mesh.setTexture(texture.get());
    Rect uv = uvRect;
    // A render target's first row is the bottom of its picture.
    if (texture->isRenderTarget()) uv = {{uv.min.x, 1 - uv.min.y}, {uv.size.x, -uv.size.y}};
    mesh.quad(rect, uv, color);
}

}  // namespace rexo
