#pragma once
// What a mesh renderer's surface looks like beyond its vertex colours. Shared between renderers; swapping a
// renderer's material (or its tint) recolours that renderer only. Renderers with the same mesh and material
// are drawn in one instanced call.
#include <memory>

#include "engine/math/color.h"

namespace rexo {

struct Material {
    Color color = Color::white();  // multiplies the vertex colours
    bool unlit = false;            // full colour without light (fog still applies)

    static std::shared_ptr<Material> create(Color color = Color::white(), bool unlit = false) {
        return std::make_shared<Material>(Material{color, unlit});
    }
};

}  // namespace rexo
