#pragma once
// A baked navigation mesh (tiled Detour mesh) with its query object. Bake it from NavGeometry with Recast, or
// load a bake saved earlier; the Navigation subsystem holds the one agents walk on.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/nav/nav_geometry.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace rexo {

struct NavBakeSettings {
    float cellSize = 0.5f;  // horizontal resolution, world units
    float cellHeight = 0.25f;
    float agentRadius = 0.6f;  // walkable surface is kept this far from obstacles
    float agentHeight = 2.0f;
    float agentClimb = 0.6f;
    float maxSlope = 45.0f;  // degrees
    int tileCells = 96;      // tile edge in cells
    int threads = 0;         // 0 = one per hardware thread
};

struct NavHit {
    Vec3 position;
    float distance = 0;
    int area = 0;
};

class NavMesh {
  public:
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Null when the geometry holds nothing walkable.
    static std::unique_ptr<NavMesh> bake(const NavGeometry& geometry, const NavBakeSettings& settings = {});
    // Null when the file is missing or not a sound mesh of this format (the reason in why, if given).
    static std::unique_ptr<NavMesh> load(const std::filesystem::path& file, std::string* why = nullptr);
    // The same for the bytes of such a file; every count and index is checked before Detour reads it.
    static std::unique_ptr<NavMesh> fromBytes(std::string_view bytes, std::string* why = nullptr);
    bool save(const std::filesystem::path& file) const;

    // The nearest point of the areas in mask within maxDistance of position; false when there is none.
    bool samplePosition(Vec3 position, float maxDistance, NavAreaMask mask, NavHit& hit) const;

    int polygonCount() const;
    dtNavMesh& detour() const { return *mesh_; }
    dtNavMeshQuery& query() const { return *query_; }
    // Recast lays the mesh up to one cell above the surface it stands for; points given out are lowered by
    // this.
    float surfaceOffset() const { return surfaceOffset_; }

  private:
    NavMesh(dtNavMesh* mesh, float surfaceOffset);

    dtNavMesh* mesh_;
    dtNavMeshQuery* query_;
    float surfaceOffset_;
};

}  // namespace rexo
