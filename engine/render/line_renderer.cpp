/*
 * Keeps a line's points, converts them to world space on request and has the line on the
 * renderer's list while it is enabled.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"

namespace rexo {

void LineRenderer::setPosition(int index, Vec3 p) {
    if (index >= 0 && index < positionCount()) points_[index] = p;
}

Vec3 LineRenderer::position(int index) const {
    return index >= 0 && index < positionCount() ? points_[index] : Vec3{};
}

std::vector<Vec3> LineRenderer::worldPositions() const {
    // World-space points are copied as they are; the object's transform plays no part.
    if (worldSpace_) return points_;
    std::vector<Vec3> out;
    out.reserve(points_.size());
    const Mat4& m = transform().localToWorld();
    for (Vec3 p : points_) out.push_back(m.transformPoint(p));
    return out;
}

void LineRenderer::OnEnable() {
    world().subsystem<Renderer>().lineRenderers().add(*this);
}

void LineRenderer::OnDisable() {
    // Without a renderer there is no list to leave.
    if (Renderer* r = world().findSubsystem<Renderer>()) r->lineRenderers().remove(*this);
}

}  // namespace rexo
