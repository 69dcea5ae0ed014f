#pragma once
// How far out the follow camera must stand to keep out of the dinosaur it films: the body counts as the box
// around the meshes it shows now (in the body's own frame, so that it stays tight when the body turns).
#include "engine/math/vec.h"

namespace rexo {
class Transform;
}

namespace game {

struct BodyBox {
    const rexo::Transform* frame = nullptr;  // the body; centre and half size are in its space
    rexo::Vec3 centre, half;

    // The box around the active meshes under `body`; empty (no frame) when it shows none.
    static BodyBox Of(const rexo::Transform& body);
    // How far along the unit direction `dir` from `from` a sphere of `radius` is clear of the box: 0 when
    // the line misses it or the box lies behind.
    float ClearAlong(rexo::Vec3 from, rexo::Vec3 dir, float radius) const;
};

}  // namespace game
