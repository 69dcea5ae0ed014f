/*
 * Registers a mesh renderer with its world and keeps its world-space bounds up to date. Enabling
 * enters it in the Renderer's list and grid, and disabling takes it out of both. The getters for
 * bounds and mirroring go through refresh, which recomputes only after a change.
 */
#include "engine/render/mesh_renderer.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"

namespace rexo {

void MeshRenderer::OnEnable() {
    Renderer& r = world().subsystem<Renderer>();
    r.meshRenderers().add(*this);
    r.grid().add(*this);
}

void MeshRenderer::OnDisable() {
    if (Renderer* r = world().findSubsystem<Renderer>()) {
        r->meshRenderers().remove(*this);
        r->grid().remove(*this);
    }
}

void MeshRenderer::setMesh(std::shared_ptr<Mesh> mesh) {
    // Clearing the stamp covers a new mesh allocated at the old one's address, which boundsOf_
    // cannot tell apart.
    mesh_ = std::move(mesh), stamp_ = 0;
    if (gridSlot_.cell != GridSlot::kOut) world().subsystem<Renderer>().grid().refile(*this);
}

void MeshRenderer::refresh() const {
    const Transform& t = transform();
    // Without a mesh nothing counts as cached, and the box shrinks to the transform's origin.
    if (stamp_ == t.changeStamp() && boundsOf_ == mesh_.get() && mesh_) return;
    const Mat4& m = t.localToWorld();
    Vec3 c = mesh_ ? mesh_->boundsCenter() : Vec3{}, e = mesh_ ? mesh_->boundsExtents() : Vec3{};
    center_ = m.transformPoint(c);
    // Extents of a transformed box: each world axis gathers the absolute contributions of the local axes.
    for (int row = 0; row < 3; ++row)
        extents_[row] =
            std::fabs(m.m[0][row]) * e.x + std::fabs(m.m[1][row]) * e.y + std::fabs(m.m[2][row]) * e.z;
    Vec3 cx{m.m[0][0], m.m[0][1], m.m[0][2]}, cy{m.m[1][0], m.m[1][1], m.m[1][2]},
        cz{m.m[2][0], m.m[2][1], m.m[2][2]};
    // The sign of the determinant: scale (-1, 1, 1) gives -1, while two negative scales cancel
    // out.
    mirrored_ = Vec3::dot(Vec3::cross(cx, cy), cz) < 0;
    stamp_ = t.changeStamp();
    boundsOf_ = mesh_.get();
}

Vec3 MeshRenderer::boundsCenter() const {
    refresh();
    return center_;
}

Vec3 MeshRenderer::boundsExtents() const {
    refresh();
    return extents_;
}

bool MeshRenderer::mirrored() const {
    refresh();
    return mirrored_;
}

}  // namespace rexo
