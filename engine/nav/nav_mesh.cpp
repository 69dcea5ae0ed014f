/*
 * Owns a Detour navigation mesh with the query that searches it, and brings it into being in two
 * ways: baked tile by tile from geometry, or read back from the bytes that save wrote. Both ways
 * create an empty mesh from its parameters first and then hand it tile buffers, which Detour frees
 * once it has accepted them. Bytes from a file are checked step by step before Detour gets them,
 * and a failure yields null with an optional reason.
 */
#include "engine/nav/nav_mesh.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/nav/nav_tile_builder.h"
#include "engine/nav/nav_tile_check.h"

namespace rexo {
namespace {

constexpr uint32_t kMagic = 0x4d4e5852;  // "RXNM"
// Loading accepts exactly this number, so raising it makes files written before be refused instead
// of misread.
constexpr uint32_t kFormat = 1;
constexpr int kQueryNodes = 4096;

// Written and read as raw memory, so the order, types and padding of the fields are part of the
// file format. After it come the tiles, each as an int32 size followed by that many bytes.
struct FileHeader {
    uint32_t magic = kMagic;
    uint32_t format = kFormat;
    dtNavMeshParams params{};
    float surfaceOffset = 0;
    int32_t tiles = 0;
};

// Smallest power of two not below v: 25 gives 32, and 0 or 1 gives 1.
unsigned int nextPow2(unsigned int v) {
    unsigned int p = 1;
    while (p < v) p <<= 1;
    return p;
}

// Rounds down: 32 gives 5, and 0 or 1 gives 0.
int log2i(unsigned int v) {
    int r = 0;
    while (v >>= 1) ++r;
    return r;
}

// Null when the allocation or Detour's init fails; otherwise the caller owns the mesh.
dtNavMesh* emptyMesh(const dtNavMeshParams& params) {
    dtNavMesh* mesh = dtAllocNavMesh();
    if (mesh && dtStatusFailed(mesh->init(&params))) {
        dtFreeNavMesh(mesh);
        return nullptr;
    }
    return mesh;
}

}  // namespace

// Takes over the mesh, which the destructor frees. The query is bound to this one mesh for its
// whole life.
NavMesh::NavMesh(dtNavMesh* mesh, float surfaceOffset)
    : mesh_(mesh), query_(dtAllocNavMeshQuery()), surfaceOffset_(surfaceOffset) {
    query_->init(mesh_, kQueryNodes);
}

NavMesh::~NavMesh() {
    // The query goes first because it points into the mesh.
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

std::unique_ptr<NavMesh> NavMesh::bake(const NavGeometry& geometry, const NavBakeSettings& settings) {
    navbake::TileGrid grid = navbake::gridFor(geometry, settings);
    if (grid.tilesX == 0) return nullptr;
    std::vector<navbake::TileData> tiles = navbake::bakeTiles(geometry, settings, grid);
    if (tiles.empty()) return nullptr;

    // Poly refs hold salt, tile and polygon bits in 32 bits; keep ten for the salt.
    int tileBits = std::min(log2i(nextPow2(grid.tilesX * grid.tilesZ)), 14);
    dtNavMeshParams params{};
    params.orig[0] = grid.min.x;
    params.orig[1] = grid.min.y;
    params.orig[2] = grid.min.z;
    params.tileWidth = params.tileHeight = grid.tileSize;
    params.maxTiles = 1 << tileBits;
    // Tile and polygon bits share 22 bits, so more tiles leave fewer polygons for each. A 5 x 5
    // grid rounds up from 25 to 32 tiles, which takes 5 bits and leaves 17, or 131072 polygons a
    // tile; at the cap of 14 bits it is 16384 tiles of 256 polygons.
    params.maxPolys = 1 << (22 - tileBits);
    dtNavMesh* mesh = emptyMesh(params);
    for (navbake::TileData& t : tiles)
        if (!mesh || dtStatusFailed(mesh->addTile(t.data, t.size, DT_TILE_FREE_DATA, 0, nullptr)))
            dtFree(t.data);
    // Tested only after the loop, which has by then freed the tile buffers that no mesh took over.
    if (!mesh) return nullptr;
    return std::unique_ptr<NavMesh>(new NavMesh(mesh, settings.cellHeight));
}

bool NavMesh::save(const std::filesystem::path& file) const {
    const dtNavMesh& mesh = *mesh_;
    FileHeader header;
    header.params = *mesh.getParams();
    header.surfaceOffset = surfaceOffset_;
    // Slots without a header are empty. The count must use the same test as the writing loop
    // below, since loading reads exactly this many tiles and refuses leftover bytes.
    for (int i = 0; i < mesh.getMaxTiles(); ++i)
        if (const dtMeshTile* t = mesh.getTile(i); t->header && t->dataSize > 0) ++header.tiles;
    // An error here is not looked at: without the directory the file cannot be opened, and the
    // stream test below reports that.
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::path partial = file;
    partial += ".partial";
    {
        // Written beside the target and renamed at the end, so a write that fails midway leaves an
        // existing file as it was.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        for (int i = 0; i < mesh.getMaxTiles(); ++i) {
            const dtMeshTile* t = mesh.getTile(i);
            if (!t->header || t->dataSize <= 0) continue;
            int32_t size = t->dataSize;
            out.write(reinterpret_cast<const char*>(&size), sizeof size);
            out.write(reinterpret_cast<const char*>(t->data), size);
        }
        // Stream errors stick, so one test here also catches a failed open or an earlier failed
        // write.
        if (!out) return false;
    }
    // The block above has closed the stream, so the file is complete and no longer open when it is
    // renamed.
    std::filesystem::rename(partial, file, ec);
    return !ec;
}

std::unique_ptr<NavMesh> NavMesh::load(const std::filesystem::path& file, std::string* why) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (why) *why = "it cannot be read";
        return nullptr;
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return fromBytes(bytes, why);
}

// The view shrinks from the front as each part is read, so its size is always what is left to
// check the next part against.
std::unique_ptr<NavMesh> NavMesh::fromBytes(std::string_view bytes, std::string* why) {
    auto fail = [why](const char* reason) {
        if (why) *why = reason;
        return nullptr;
    };
    FileHeader header;
    if (bytes.size() < sizeof header) return fail("it is shorter than its header");
    // Copied out rather than cast, because the bytes need not be aligned for the header.
    std::memcpy(&header, bytes.data(), sizeof header);
    bytes.remove_prefix(sizeof header);
    if (header.magic != kMagic || header.format != kFormat) return fail("it is not a mesh of this format");
    if (!navParamsSound(header.params, why)) return nullptr;
    if (header.tiles < 0 || header.tiles > header.params.maxTiles || !std::isfinite(header.surfaceOffset))
        return fail("its tile count or surface offset is out of range");
    dtNavMesh* raw = emptyMesh(header.params);
    if (!raw) return fail("Detour refused its parameters");
    // Wrapped before any tile is read, so that every early return below frees the mesh and the
    // tiles already added.
    std::unique_ptr<NavMesh> mesh(new NavMesh(raw, header.surfaceOffset));
    for (int i = 0; i < header.tiles; ++i) {
        int32_t size = 0;
        if (bytes.size() < sizeof size) return fail("it ends before its last tile");
        std::memcpy(&size, bytes.data(), sizeof size);
        bytes.remove_prefix(sizeof size);
        if (size <= 0 || static_cast<size_t>(size) > bytes.size())
            return fail("a tile's size is out of range");
        // Must come from Detour's allocator, because Detour frees the buffer itself once addTile
        // has taken it. Until then it belongs to this function, and both failures below free it.
        auto* data = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
        std::memcpy(data, bytes.data(), size);
        bytes.remove_prefix(size);
        if (!navTileSound(data, size, header.params, why)) {
            dtFree(data);
            return nullptr;
        }
        if (dtStatusFailed(raw->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(data);
            return fail("Detour refused a tile (two at one place?)");
        }
    }
    if (!bytes.empty()) return fail("it has bytes after its last tile");
    return mesh;
}

bool NavMesh::samplePosition(Vec3 position, float maxDistance, NavAreaMask mask, NavHit& hit) const {
    // Written as a negation so that NaN is refused along with zero and negative distances.
    if (!(maxDistance > 0)) return false;
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(mask & kAllNavAreas));
    const float center[3] = {position.x, position.y, position.z};
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3];
    // The search can succeed and still find nothing, which shows as a zero ref.
    if (dtStatusFailed(query_->findNearestPoly(center, extents, &filter, &ref, nearest)) || !ref)
        return false;
    // Detour searches a box; the radius is ours to check.
    Vec3 point{nearest[0], nearest[1] - surfaceOffset_, nearest[2]};
    // Measured after the surface offset is taken off. With a maxDistance of 2, a point 1.5 away
    // along both x and z lies in the searched box but about 2.12 away, so it is refused. The hit
    // is written only on success.
    float distance = Vec3::distance(point, position);
    if (distance > maxDistance) return false;
    unsigned char area = 0;
    mesh_->getPolyArea(ref, &area);
    hit = {point, distance, area};
    return true;
}

int NavMesh::polygonCount() const {
    const dtNavMesh& mesh = *mesh_;
    int count = 0;
    // The mesh has a power of two of slots, often more than it has tiles, so the empty ones are
    // skipped.
    for (int i = 0; i < mesh.getMaxTiles(); ++i)
        if (const dtMeshTile* t = mesh.getTile(i); t->header) count += t->header->polyCount;
    return count;
}

}  // namespace rexo
