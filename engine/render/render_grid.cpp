/*
 * Files live mesh renderers into square cells by their centre on x and z, so that a view can skip
 * whole cells. add() only queues a renderer; update() refiles what changed, files the queue and
 * gathers the box and layers of touched cells again, and collect() relies on that result. A queued
 * or filed renderer's gridSlot_ says where it stands, and place(), take() and remove() must keep
 * it in step with the lists. The lists have no order, so a removal moves the last element into the
 * gap.
 */
#include "engine/render/render_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera_view.h"
#include "engine/render/mesh_renderer.h"

namespace rexo {

namespace {

bool hasTriangles(const MeshRenderer& r) {
    return r.mesh() && r.mesh()->indexCount() > 0;
}

}  // namespace

// Resets the slots so that a renderer outliving the grid does not point into its lists.
RenderGrid::~RenderGrid() {
    for (size_t i : used_)
        for (const Entry& e : cells_[i].entries) e.renderer->gridSlot_ = {};
    for (MeshRenderer* r : joined_) r->gridSlot_ = {};
}

void RenderGrid::add(MeshRenderer& r) {
    // A queued or filed renderer is left alone, so adding it twice does not file it twice; an idle
    // one may queue again.
    if (r.gridSlot_.cell != GridSlot::kOut && r.gridSlot_.cell != GridSlot::kIdle) return;
    r.gridSlot_ = {GridSlot::kJoined, static_cast<int>(joined_.size())};
    joined_.push_back(&r);
}

void RenderGrid::remove(MeshRenderer& r) {
    if (r.gridSlot_.cell >= 0) {
        take(r);
    } else if (r.gridSlot_.cell == GridSlot::kJoined) {
        // The last queued renderer fills the gap. When r is itself the last one this changes
        // nothing, because r's own slot is reset only afterwards.
        MeshRenderer* last = joined_.back();
        joined_[r.gridSlot_.index] = last;
        last->gridSlot_.index = r.gridSlot_.index;
        joined_.pop_back();
    }
    r.gridSlot_ = {};
}

void RenderGrid::refile(MeshRenderer& r) {
    if (r.gridSlot_.cell == GridSlot::kOut) return;
    remove(r);
    add(r);
}

void RenderGrid::update() {
    filed_ = 0;
    // Before the first layout there are no cells and cellAt() has no valid range to clamp to, so
    // the first renderers must go through relayout().
    if (across_ == 0 && !joined_.empty()) return relayout();
    findChanged();
    for (MeshRenderer* r : changed_) {
        take(*r);
        place(entryOf(*r));
    }
    fileJoined();
    // Many renderers beyond the layout (another scene's) would crowd its edge cells.
    if (outside_ * 4 > count_) return relayout();
    gatherStaleCells();
}

RenderGrid::Entry RenderGrid::entryOf(MeshRenderer& r) {
    const Transform& t = r.transform();
    Vec3 center = r.boundsCenter();
    return {&r, &t, t.changeStamp(), center, r.boundsExtents().length(), r.gameObject().layer()};
}

// Lists the changed renderers before any is moved, because take() reorders the entries walked
// here. Layers are compared only when the global change count has moved since the last update.
void RenderGrid::findChanged() {
    const bool layersChanged = GameObject::layerChanges() != layerChanges_;
    layerChanges_ = GameObject::layerChanges();
    changed_.clear();
    for (size_t i : used_)
        for (const Entry& e : cells_[i].entries)
            if (e.transform->changeStamp() != e.stamp ||
                (layersChanged && e.renderer->gameObject().layer() != e.layer))
                changed_.push_back(e.renderer);
}

// A renderer without triangles gets no entry and stays idle until refile() queues it again.
void RenderGrid::fileJoined() {
    for (MeshRenderer* r : joined_)
        if (hasTriangles(*r))
            place(entryOf(*r));
        else
            r->gridSlot_ = {GridSlot::kIdle, -1};
    joined_.clear();
}

bool RenderGrid::outsideLayout(Vec3 p) const {
    return p.x < origin_.x || p.z < origin_.z || p.x >= origin_.x + across_ * size_ ||
           p.z >= origin_.z + down_ * size_;
}

// With the origin at 0 and 5 cells across, each 24 wide, the point x 50, z 30 gives cx 2, cz 1 and
// index 1 * 5 + 2 = 7.
size_t RenderGrid::cellAt(Vec3 p) const {
    int cx = std::clamp(static_cast<int>((p.x - origin_.x) / size_), 0, across_ - 1);
    int cz = std::clamp(static_cast<int>((p.z - origin_.z) / size_), 0, down_ - 1);
    return static_cast<size_t>(cz) * across_ + cx;
}

void RenderGrid::place(const Entry& e) {
    size_t index = cellAt(e.center);
    Cell& cell = cells_[index];
    if (!cell.listed) cell.listed = true, used_.push_back(index);
    e.renderer->gridSlot_ = {static_cast<int>(index), static_cast<int>(cell.entries.size())};
    cell.entries.push_back(e);
    markStale(index);
    ++count_, ++filed_;
    if (outsideLayout(e.center)) ++outside_;
}

void RenderGrid::take(MeshRenderer& r) {
    auto index = static_cast<size_t>(r.gridSlot_.cell);
    Cell& cell = cells_[index];
    auto slot = static_cast<size_t>(r.gridSlot_.index);
    // Tests the stored centre, the one place() counted; the renderer itself may have crossed the
    // layout's edge since.
    if (outsideLayout(cell.entries[slot].center)) --outside_;
    cell.entries[slot] = cell.entries.back();
    cell.entries[slot].renderer->gridSlot_.index = static_cast<int>(slot);
    cell.entries.pop_back();
    markStale(index);
    --count_;
    r.gridSlot_ = {};
}

void RenderGrid::markStale(size_t index) {
    if (cells_[index].stale) return;
    cells_[index].stale = true;
    stale_.push_back(index);
}

void RenderGrid::relayout() {
    std::vector<Entry> all;
    all.reserve(count_ + joined_.size());
    for (size_t i : used_) {
        Cell& cell = cells_[i];
        all.insert(all.end(), cell.entries.begin(), cell.entries.end());
        cell.entries.clear();
        cell.listed = cell.stale = false;
        cell.layers = 0;
    }
    for (size_t i : stale_) cells_[i].stale = false;
    used_.clear(), stale_.clear();
    count_ = outside_ = 0;
    for (MeshRenderer* r : joined_)
        if (hasTriangles(*r))
            all.push_back(entryOf(*r));
        else
            r->gridSlot_ = {GridSlot::kIdle, -1};
    joined_.clear();

    Vec3 lo{INFINITY, 0, INFINITY}, hi{-INFINITY, 0, -INFINITY};
    for (const Entry& e : all) lo = Vec3::min(lo, e.center), hi = Vec3::max(hi, e.center);
    if (all.empty()) lo = hi = Vec3{};
    // Dividing by kMaxCells - 1 leaves room for the + 1 below: a spread of 3150 gives cells 50
    // wide and 63 + 1 = 64 of them, a spread of 100 gives cells 24 wide and 4 + 1 = 5.
    size_ = std::max({kMinCell, (hi.x - lo.x) / (kMaxCells - 1), (hi.z - lo.z) / (kMaxCells - 1)});
    origin_ = lo;
    across_ = static_cast<int>((hi.x - lo.x) / size_) + 1;
    down_ = static_cast<int>((hi.z - lo.z) / size_) + 1;
    // The cells hold no entries at this point, so shrinking loses none.
    cells_.resize(static_cast<size_t>(across_) * down_);
    for (const Entry& e : all) place(e);
    gatherStaleCells();
}

void RenderGrid::gatherStaleCells() {
    for (size_t i : stale_) {
        Cell& cell = cells_[i];
        cell.stale = false;
        // An emptied cell stays in used_ with no layers and an inside-out infinite box; collect()
        // skips it by its layers before it calculates with that box.
        cell.layers = 0;
        cell.lo = Vec3{INFINITY, INFINITY, INFINITY}, cell.hi = -cell.lo;
        for (const Entry& e : cell.entries) {
            Vec3 r{e.radius, e.radius, e.radius};
            cell.lo = Vec3::min(cell.lo, e.center - r), cell.hi = Vec3::max(cell.hi, e.center + r);
            if (e.layer >= 0 && e.layer < 32) cell.layers |= 1u << e.layer;
        }
    }
    stale_.clear();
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
