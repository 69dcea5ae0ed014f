#pragma once
// Finds what a camera sees without testing every renderer: the live mesh renderers are filed into a grid of
// cells over the ground plane (x, z), each cell keeping a box around its renderers' bounds and the layers
// they are on; a camera then tests only the renderers of the cells whose box it sees.
// The grid lasts from frame to frame: a renderer joins when it is enabled and leaves when it is disabled,
// and an update files again only the renderers that joined, moved (their transform's change stamp), took
// another mesh or changed layer since the last one. The cells' layout follows the renderers when many
// join at once (a scene loads); one that joins or moves beyond it is kept by the nearest edge cell.
// The visible ones come out nearest first, so that opaque draws run front to back and the depth test
// rejects hidden pixels before they are shaded.
#include <cstdint>
#include <vector>

#include "engine/math/vec.h"

namespace rexo {

class MeshRenderer;
class Transform;
struct CameraView;

// Where a renderer stands in its world's grid; kept by the grid.
struct GridSlot {
    static constexpr int kOut = -1, kJoined = -2, kIdle = -3;  // kIdle: live, with no mesh to file
    int cell = kOut;                                           // a cell's index, or one of the above
    int index = -1;                                            // in the cell's entries, or in the joined list
};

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

    RenderGrid() = default;
    RenderGrid(const RenderGrid&) = delete;
    RenderGrid& operator=(const RenderGrid&) = delete;
    ~RenderGrid();

    // Kept by the renderers themselves: add when enabled, remove when disabled, refile after a new mesh.
    void add(MeshRenderer& renderer);
    void remove(MeshRenderer& renderer);
    void refile(MeshRenderer& renderer);
    // Brings the cells up to date with the renderers' poses, layers and meshes; call it before collect.
    void update();
    // The renderers with a mesh that the view draws (layer mask, layer distance, frustum), nearest first.
    void collect(const CameraView& view, std::vector<VisibleMesh>& out) const;

    // Renderers tested by the last collect, and renderers filed by the last update.
    size_t lastTested() const { return tested_; }
    size_t lastFiled() const { return filed_; }

  private:
    struct Entry {
        MeshRenderer* renderer;
        const Transform* transform;
        uint64_t stamp;  // the transform's change stamp when the bounds were taken
        Vec3 center;
        float radius;
        int layer;
    };
    struct Cell {
        std::vector<Entry> entries;
        Vec3 lo, hi;  // around the bounds of its entries
        uint32_t layers = 0;
        bool listed = false;  // in used_
        bool stale = false;   // its box and layers are to be gathered again
    };

    static Entry entryOf(MeshRenderer& renderer);
    bool outsideLayout(Vec3 point) const;
    size_t cellAt(Vec3 point) const;  // the nearest cell to a point outside the layout
    void place(const Entry& entry);
    void take(MeshRenderer& renderer);
    void markStale(size_t cell);
    void findChanged();
    void fileJoined();
    // Lays the cells out afresh over every renderer's centre and files them all.
    void relayout();
    void gatherStaleCells();

    std::vector<Cell> cells_;
    std::vector<size_t> used_;            // indices of cells that have held entries since the layout
    std::vector<MeshRenderer*> joined_;   // added since the last update
    std::vector<MeshRenderer*> changed_;  // filed ones found moved or on another layer
    std::vector<size_t> stale_;           // cells whose entries changed
    size_t count_ = 0;                    // entries in the cells
    size_t outside_ = 0;                  // of those, with their centre beyond the layout
    uint64_t layerChanges_ = 0;           // GameObject::layerChanges() at the last update
    Vec3 origin_;
    float size_ = kMinCell;
    int across_ = 0, down_ = 0;
    size_t filed_ = 0;
    mutable size_t tested_ = 0;
};

}  // namespace rexo
