#pragma once
// Finds what a camera sees without testing every renderer: once a frame the live mesh renderers are filed
// into a grid of cells over the ground plane (x, z), each cell keeping a box around its renderers' bounds
// and the layers they are on; a camera then tests only the renderers of the cells whose box it sees.
// The visible ones come out nearest first, so that opaque draws run front to back and the depth test
// rejects hidden pixels before they are shaded.
#include <cstdint>
#include <vector>

#include "engine/math/vec.h"

namespace rexo {

class MeshRenderer;
struct CameraView;

struct VisibleMesh {
    MeshRenderer* renderer;
    float distance;  // from the camera to the bounds' centre
    float pixels;    // how many pixels across the bounds appear
};

class RenderGrid {
  public:
    // Cells are at least this wide; a large world gets wider cells (at most kMaxCells a side).
    static constexpr float kMinCell = 24;
    static constexpr int kMaxCells = 64;

    void rebuild(const std::vector<MeshRenderer*>& renderers);
    // The renderers with a mesh that the view draws (layer mask, layer distance, frustum), nearest first.
    void collect(const CameraView& view, std::vector<VisibleMesh>& out) const;

    // Cells of the last rebuild that hold renderers, and renderers tested by the last collect.
    size_t usedCells() const { return used_.size(); }
    size_t lastTested() const { return tested_; }

  private:
    struct Entry {
        MeshRenderer* renderer;
        Vec3 center;
        float radius;
        int layer;
    };
    struct Cell {
        std::vector<Entry> entries;
        Vec3 lo, hi;  // around the bounds of its entries
        uint32_t layers = 0;
    };
    std::vector<Entry> entries_;  // this frame's, before filing
    std::vector<Cell> cells_;
    std::vector<size_t> used_;  // indices of cells holding entries
    Vec3 origin_;
    float size_ = kMinCell;
    int across_ = 0, down_ = 0;
    mutable size_t tested_ = 0;
};

}  // namespace rexo
