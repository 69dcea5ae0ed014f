#pragma once
// Shows a texture: a downloaded picture or a render target (which is shown the right way up).
#include <memory>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace rexo {

class RawImage : public Graphic {
  public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{{0, 0}, {1, 1}};

    void populate(UiMesh& mesh, const Rect& rect) override;
};

}  // namespace rexo
