#pragma once
// The Recast stages of a tiled bake, run for each tile on worker threads. Internal to the nav module.
#include <vector>

#include "engine/nav/nav_mesh.h"

namespace rexo::navbake {

struct TileGrid {
    Vec3 min, max;  // bounds of the geometry
    float tileSize = 0;
    int tilesX = 0, tilesZ = 0;
};

// Detour data of one tile, allocated with dtAlloc; the mesh it is added to takes it over.
struct TileData {
    int x = 0, z = 0;
    unsigned char* data = nullptr;
    int size = 0;
};

TileGrid gridFor(const NavGeometry& geometry, const NavBakeSettings& settings);
// Every tile that has walkable surface.
std::vector<TileData> bakeTiles(const NavGeometry& geometry, const NavBakeSettings& settings,
                                const TileGrid& grid);

}  // namespace rexo::navbake
