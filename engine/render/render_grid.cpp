#include "engine/render/render_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/camera_view.h"
#include "engine/render/mesh_renderer.h"

namespace rexo {

void RenderGrid::rebuild(const std::vector<MeshRenderer*>& renderers) {
    // The cells keep their storage from frame to frame: most of the city stands still.
    for (size_t i : used_) cells_[i].entries.clear(), cells_[i].layers = 0;
    used_.clear();
    entries_.clear();
    Vec3 lo{INFINITY, 0, INFINITY}, hi{-INFINITY, 0, -INFINITY};
    for (MeshRenderer* r : renderers) {
        if (!r->mesh() || r->mesh()->indexCount() == 0) continue;
        Vec3 c = r->boundsCenter();
        entries_.push_back({r, c, r->boundsExtents().length(), r->gameObject().layer()});
        lo = Vec3::min(lo, c), hi = Vec3::max(hi, c);
    }
    if (entries_.empty()) return;
    size_ = std::max({kMinCell, (hi.x - lo.x) / (kMaxCells - 1), (hi.z - lo.z) / (kMaxCells - 1)});
    origin_ = lo;
    across_ = static_cast<int>((hi.x - lo.x) / size_) + 1;
    down_ = static_cast<int>((hi.z - lo.z) / size_) + 1;
    cells_.resize(static_cast<size_t>(across_) * down_);
    for (const Entry& e : entries_) {
        int cx = std::clamp(static_cast<int>((e.center.x - origin_.x) / size_), 0, across_ - 1);
        int cz = std::clamp(static_cast<int>((e.center.z - origin_.z) / size_), 0, down_ - 1);
        size_t index = static_cast<size_t>(cz) * across_ + cx;
        Cell& cell = cells_[index];
        Vec3 r{e.radius, e.radius, e.radius};
        if (cell.entries.empty()) {
            used_.push_back(index);
            cell.lo = e.center - r, cell.hi = e.center + r;
        }
        cell.lo = Vec3::min(cell.lo, e.center - r), cell.hi = Vec3::max(cell.hi, e.center + r);
        if (e.layer >= 0 && e.layer < 32) cell.layers |= 1u << e.layer;
        cell.entries.push_back(e);
    }
}

void RenderGrid::collect(const CameraView& view, std::vector<VisibleMesh>& out) const {
    out.clear();
    tested_ = 0;
    for (size_t i : used_) {
        const Cell& cell = cells_[i];
        if (!(cell.layers & view.cullingMask)) continue;
        Vec3 center = (cell.lo + cell.hi) * 0.5f;
        if (!view.seesSphere(center, (cell.hi - cell.lo).length() * 0.5f)) continue;
        for (const Entry& e : cell.entries) {
            ++tested_;
            if (!view.sees(e.layer, e.center, e.radius)) continue;
            out.push_back(
                {e.renderer, (e.center - view.position).length(), view.pixelSize(e.center, e.radius)});
        }
    }
    std::sort(out.begin(), out.end(),
              [](const VisibleMesh& a, const VisibleMesh& b) { return a.distance < b.distance; });
}

}  // namespace rexo
