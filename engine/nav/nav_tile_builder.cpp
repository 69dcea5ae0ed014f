/*
 * Turns the triangles of a NavGeometry into Detour tiles by running the Recast stages once per
 * tile. gridFor lays square tiles over the bounds; bakeTiles then makes one TileBaker, whose
 * constructor marks the triangles' areas and sorts them into tiles, and lets several threads draw
 * tile numbers from a shared counter. Once constructed, the baker is only read, and each thread
 * writes to the result slot of the number it drew, so no lock is needed. Tiles without data, be it
 * for lack of walkable ground or a failed stage, are dropped at the end.
 */
#include "engine/nav/nav_tile_builder.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <thread>

namespace rexo::navbake {
namespace {

// Carries the free function in its type, so each early return in bake() releases the Recast
// objects made up to that point.
template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using Compact = std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using Detail = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Recast keeps 0 for "not walkable", so our area a travels as a + 1 until the Detour data is made.
std::vector<unsigned char> recastAreas(const NavGeometry& g, const NavBakeSettings& s) {
    // Starts at zero because rcMarkWalkableTriangles writes only the triangles that are flat
    // enough and leaves the others untouched.
    std::vector<unsigned char> walkable(g.triangleCount(), 0);
    rcContext ctx(false);
    rcMarkWalkableTriangles(&ctx, s.maxSlope, g.vertices().data(), static_cast<int>(g.vertices().size() / 3),
                            g.triangles().data(), g.triangleCount(), walkable.data());
    std::vector<unsigned char> areas(g.triangleCount(), RC_NULL_AREA);
    for (int i = 0; i < g.triangleCount(); ++i) {
        int a = g.areas()[i];
        // Triangles too steep or with an unknown area keep RC_NULL_AREA: they are still rasterized
        // and block the way, but nobody walks on them.
        if (walkable[i] && a >= 0 && a < kNavAreaCount) areas[i] = static_cast<unsigned char>(a + 1);
    }
    return areas;
}

rcConfig configFor(const NavBakeSettings& s, const TileGrid& grid) {
    rcConfig c{};
    c.cs = s.cellSize;
    c.ch = s.cellHeight;
    c.walkableSlopeAngle = s.maxSlope;
    // Height and radius round up and climb rounds down, so whole cells never allow more than the
    // settings do. The defaults give 2.0 / 0.25 = 8 cells of height, 0.6 / 0.25 = 2.4, so 2 of
    // climb, and 0.6 / 0.5 = 1.2, so 2 of radius.
    c.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    c.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
    c.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    c.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
    c.maxSimplificationError = 1.3f;
    c.minRegionArea = 8 * 8;
    c.mergeRegionArea = 20 * 20;
    // Detour takes at most six vertices per polygon (DT_VERTS_PER_POLYGON); a higher value makes
    // dtCreateNavMeshData fail.
    c.maxVertsPerPoly = 6;
    c.tileSize = s.tileCells;
    // The extra rim lets erosion at a tile's edge see the neighbours' geometry, so adjoining tiles
    // match. By default it is 2 + 3 = 5 cells, making the field 96 + 10 = 106 cells wide.
    c.borderSize = c.walkableRadius + 3;
    c.width = c.height = c.tileSize + 2 * c.borderSize;
    c.detailSampleDist = s.cellSize * 6;
    c.detailSampleMaxError = s.cellHeight;
    c.bmin[1] = grid.min.y - 1;
    c.bmax[1] = grid.max.y + 1;
    return c;
}

class TileBaker {
  public:
    TileBaker(const NavGeometry& g, const NavBakeSettings& s, const TileGrid& grid)
        : geometry_(g), settings_(s), grid_(grid), areas_(recastAreas(g, s)) {
        sortTriangles();
    }

    // Runs on several threads at once, so it must change nothing but its locals. An empty TileData
    // means no tile.
    TileData bake(int tx, int tz) const {
        rcConfig c = configFor(settings_, grid_);
        float border = c.borderSize * c.cs;
        // With the defaults a tile is 48 units wide and the border 2.5, so tile 1 covers 45.5 to
        // 98.5 from the grid's origin: 53 units, which is the 106 cells of c.width.
        c.bmin[0] = grid_.min.x + tx * grid_.tileSize - border;
        c.bmin[2] = grid_.min.z + tz * grid_.tileSize - border;
        c.bmax[0] = grid_.min.x + (tx + 1) * grid_.tileSize + border;
        c.bmax[2] = grid_.min.z + (tz + 1) * grid_.tileSize + border;
        const std::vector<int>& tris = tileTriangles_[tz * grid_.tilesX + tx];
        if (tris.empty()) return {};

        rcContext ctx(false);
        Heightfield solid(rcAllocHeightfield());
        if (!rcCreateHeightfield(&ctx, *solid, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch)) return {};
        std::vector<int> indices;
        std::vector<unsigned char> areas;
        // Only the triangle list is cut down to the tile; its indices still refer to the whole
        // vertex array, which is therefore passed complete.
        for (int t : tris) {
            indices.insert(indices.end(), &geometry_.triangles()[t * 3], &geometry_.triangles()[t * 3 + 3]);
            areas.push_back(areas_[t]);
        }
        const std::vector<float>& v = geometry_.vertices();
        rcRasterizeTriangles(&ctx, v.data(), static_cast<int>(v.size() / 3), indices.data(), areas.data(),
                             static_cast<int>(areas.size()), *solid, c.walkableClimb);
        // The first filter makes low steps walkable again, while the other two take ledges and low
        // ceilings away, so they come last and have the final say.
        rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *solid);
        rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, *solid);
        rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *solid);

        Compact chf(rcAllocCompactHeightfield());
        if (!rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, *solid, *chf)) return {};
        // The later stages need only the compact field; freeing this one now lowers the peak
        // memory of each thread.
        solid.reset();
        // Has to come before the regions, so that the polygons cover only ground where an agent's
        // centre may be.
        if (!rcErodeWalkableArea(&ctx, c.walkableRadius, *chf)) return {};
        if (!rcBuildRegionsMonotone(&ctx, *chf, c.borderSize, c.minRegionArea, c.mergeRegionArea)) return {};
        Contours contours(rcAllocContourSet());
        if (!rcBuildContours(&ctx, *chf, c.maxSimplificationError, c.maxEdgeLen, *contours)) return {};
        if (contours->nconts == 0) return {};
        PolyMesh mesh(rcAllocPolyMesh());
        if (!rcBuildPolyMesh(&ctx, *contours, c.maxVertsPerPoly, *mesh)) return {};
        Detail detail(rcAllocPolyMeshDetail());
        if (!rcBuildPolyMeshDetail(&ctx, *mesh, *chf, c.detailSampleDist, c.detailSampleMaxError, *detail))
            return {};
        if (mesh->npolys == 0) return {};
        return detourData(*mesh, *detail, c, tx, tz);
    }

  private:
    // Each tile's triangles: those whose bounds meet the tile with its border.
    void sortTriangles() {
        tileTriangles_.resize(static_cast<size_t>(grid_.tilesX) * grid_.tilesZ);
        // Must equal borderSize times cell size from configFor, or triangles in a tile's rim would
        // be missing from its list.
        float border = (std::ceil(settings_.agentRadius / settings_.cellSize) + 3) * settings_.cellSize;
        const std::vector<float>& v = geometry_.vertices();
        const std::vector<int>& t = geometry_.triangles();
        for (int i = 0; i < geometry_.triangleCount(); ++i) {
            float x0 = 1e30f, x1 = -1e30f, z0 = 1e30f, z1 = -1e30f;
            for (int k = 0; k < 3; ++k) {
                const float* p = &v[t[i * 3 + k] * 3];
                x0 = std::min(x0, p[0]), x1 = std::max(x1, p[0]);
                z0 = std::min(z0, p[2]), z1 = std::max(z1, p[2]);
            }
            // A triangle from 46 to 47 units, widened by 2.5, spans 43.5 to 49.5 and so goes to
            // tiles 0 and 1 of 48 units each.
            int ax = tileIndex(x0 - border, grid_.min.x, grid_.tilesX),
                bx = tileIndex(x1 + border, grid_.min.x, grid_.tilesX);
            int az = tileIndex(z0 - border, grid_.min.z, grid_.tilesZ),
                bz = tileIndex(z1 + border, grid_.min.z, grid_.tilesZ);
            for (int z = az; z <= bz; ++z)
                for (int x = ax; x <= bx; ++x) tileTriangles_[z * grid_.tilesX + x].push_back(i);
        }
    }

    int tileIndex(float coord, float origin, int count) const {
        // A widened triangle can reach past the grid: -2.5 / 48 floors to -1 and is clamped to
        // tile 0.
        return std::clamp(static_cast<int>(std::floor((coord - origin) / grid_.tileSize)), 0, count - 1);
    }

    TileData detourData(rcPolyMesh& mesh, const rcPolyMeshDetail& detail, const rcConfig& c, int tx,
                        int tz) const {
        std::vector<unsigned short> flags(mesh.npolys);
        for (int i = 0; i < mesh.npolys; ++i) {
            // Undoes the + 1 of recastAreas in place, as p.polyAreas points to the same array.
            // Area 2 arrives as 3, becomes 2 again and gets flag 1 << 2 = 4; the 16-bit flags have
            // room for areas 0 to 15.
            mesh.areas[i] = static_cast<unsigned char>(mesh.areas[i] - 1);
            flags[i] = static_cast<unsigned short>(1u << mesh.areas[i]);
        }
        dtNavMeshCreateParams p{};
        p.verts = mesh.verts;
        p.vertCount = mesh.nverts;
        p.polys = mesh.polys;
        p.polyAreas = mesh.areas;
        p.polyFlags = flags.data();
        p.polyCount = mesh.npolys;
        p.nvp = mesh.nvp;
        p.detailMeshes = detail.meshes;
        p.detailVerts = detail.verts;
        p.detailVertsCount = detail.nverts;
        p.detailTris = detail.tris;
        p.detailTriCount = detail.ntris;
        // These three are in world units, unlike the cell counts in c.
        p.walkableHeight = settings_.agentHeight;
        p.walkableRadius = settings_.agentRadius;
        p.walkableClimb = settings_.agentClimb;
        p.tileX = tx;
        p.tileY = tz;
        rcVcopy(p.bmin, mesh.bmin);
        rcVcopy(p.bmax, mesh.bmax);
        p.cs = c.cs;
        p.ch = c.ch;
        p.buildBvTree = true;
        TileData out{tx, tz, nullptr, 0};
        if (!dtCreateNavMeshData(&p, &out.data, &out.size)) return {};
        return out;
    }

    const NavGeometry& geometry_;
    const NavBakeSettings& settings_;
    const TileGrid& grid_;
    std::vector<unsigned char> areas_;
    std::vector<std::vector<int>> tileTriangles_;
};

}  // namespace

TileGrid gridFor(const NavGeometry& geometry, const NavBakeSettings& settings) {
    TileGrid grid;
    // Without bounds the grid keeps zero tiles, and bakeTiles returns an empty list.
    if (!geometry.bounds(grid.min, grid.max)) return grid;
    grid.tileSize = settings.tileCells * settings.cellSize;
    // Rounds up, so the last tile may reach past the geometry: 100 units at 48 a tile make 3. Flat
    // extents still get one tile.
    grid.tilesX = std::max(1, static_cast<int>(std::ceil((grid.max.x - grid.min.x) / grid.tileSize)));
    grid.tilesZ = std::max(1, static_cast<int>(std::ceil((grid.max.z - grid.min.z) / grid.tileSize)));
    return grid;
}

std::vector<TileData> bakeTiles(const NavGeometry& geometry, const NavBakeSettings& settings,
                                const TileGrid& grid) {
    TileBaker baker(geometry, settings, grid);
    int count = grid.tilesX * grid.tilesZ;
    std::vector<TileData> tiles(count);
    std::atomic<int> next{0};
    auto work = [&] {
        // The atomic increment gives out each number once. Tiles run row by row: with 3 tiles
        // along x, number 7 is x = 1, z = 2.
        for (int i = next++; i < count; i = next++) tiles[i] = baker.bake(i % grid.tilesX, i / grid.tilesX);
    };
    int threads =
        settings.threads > 0 ? settings.threads : static_cast<int>(std::thread::hardware_concurrency());
    // hardware_concurrency may return 0, which becomes 1 here; more threads than tiles would have
    // nothing to do.
    threads = std::clamp(threads, 1, std::max(1, count));
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works too.
    for (int t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    std::erase_if(tiles, [](const TileData& t) { return !t.data; });
    return tiles;
}

}  // namespace rexo::navbake
