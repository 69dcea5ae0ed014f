/*
 * Decides whether mesh parameters and raw tile bytes may be handed to Detour. navParamsSound
 * judges the origin, tile size and capacity of the mesh; navTileSound takes one tile and goes from
 * the outside in: header, counts, total size, bounds, then vertices, polygons, detail triangles
 * and search tree. The order matters, since the arrays can be located only once the counts are
 * known to match the size, and indices are compared with those counts. The first failed check ends
 * the work and gives its reason through why.
 */
#include "engine/nav/nav_tile_check.h"

#include <DetourNavMesh.h>

#include <cmath>
#include <cstring>

namespace rexo {
namespace {

constexpr int kMaxTiles = 1 << 14;
constexpr int kRefBits = 22;  // poly refs keep ten of their 32 bits for the salt
constexpr int kMaxCount = 1 << 22;
constexpr float kMaxCoordinate = 1e6f, kMinTileSize = 1, kMaxTileSize = 1e4f;

// Rounds up to a multiple of four: 12 stays 12, 13 becomes 16. Takes 64 bits so that the callers'
// products cannot overflow; with counts capped at kMaxCount the result fits an int.
int align4(long long bytes) {
    return static_cast<int>((bytes + 3) & ~3LL);
}

// The bits needed to number v things: 1 needs 0, 5 needs 3, 8 needs 3 and 9 needs 4.
int bitsFor(unsigned v) {
    int bits = 0;
    while ((1u << bits) < v) ++bits;
    return bits;
}

bool fail(std::string* why, const std::string& reason) {
    if (why) *why = reason;
    return false;
}

bool finite(const float* v, long long n) {
    for (long long i = 0; i < n; ++i)
        if (!std::isfinite(v[i])) return false;
    return true;
}

// The byte layout Detour expects: the header, then each array padded to four bytes.
struct TileLayout {
    int verts, polys, links, detailMeshes, detailVerts, detailTris, bvNodes, offMeshCons;
    long long total;

    // Call it only after countsSound has passed, as negative or huge counts would give meaningless
    // sizes.
    explicit TileLayout(const dtMeshHeader& h) {
        verts = align4(12LL * h.vertCount);
        polys = align4(static_cast<long long>(sizeof(dtPoly)) * h.polyCount);
        links = align4(static_cast<long long>(sizeof(dtLink)) * h.maxLinkCount);
        detailMeshes = align4(static_cast<long long>(sizeof(dtPolyDetail)) * h.detailMeshCount);
        detailVerts = align4(12LL * h.detailVertCount);
        detailTris = align4(4LL * h.detailTriCount);
        bvNodes = align4(static_cast<long long>(sizeof(dtBVNode)) * h.bvNodeCount);
        offMeshCons = align4(static_cast<long long>(sizeof(dtOffMeshConnection)) * h.offMeshConCount);
        total = align4(sizeof(dtMeshHeader)) + static_cast<long long>(verts) + polys + links + detailMeshes +
                detailVerts + detailTris + bvNodes + offMeshCons;
    }
};

// The test is negated as a whole so that a NaN, for which each comparison is false, counts as
// outside. The bounds themselves must already have passed boundsSound.
bool inBounds(const float* v, int count, const dtMeshHeader& h) {
    constexpr float kMargin = 1;
    for (int i = 0; i < count; ++i)
        for (int k = 0; k < 3; ++k)
            if (!(v[i * 3 + k] >= h.bmin[k] - kMargin && v[i * 3 + k] <= h.bmax[k] + kMargin)) return false;
    return true;
}

// Detail mesh i belongs to polygon i, and navTileSound pairs them by index, hence the equal
// counts.
bool countsSound(const dtMeshHeader& h) {
    for (int count : {h.polyCount, h.vertCount, h.maxLinkCount, h.detailMeshCount, h.detailVertCount,
                      h.detailTriCount, h.bvNodeCount})
        if (count < 0 || count > kMaxCount) return false;
    // Our bakes make no off-mesh connections.
    return h.offMeshConCount == 0 && h.offMeshBase == h.polyCount && h.polyCount > 0 && h.vertCount >= 3 &&
           h.detailMeshCount == h.polyCount;
}

bool boundsSound(const dtMeshHeader& h) {
    if (!finite(h.bmin, 3) || !finite(h.bmax, 3) || !std::isfinite(h.bvQuantFactor) || h.bvQuantFactor < 0)
        return false;
    if (!std::isfinite(h.walkableHeight) || !std::isfinite(h.walkableRadius) ||
        !std::isfinite(h.walkableClimb))
        return false;
    // Detour stores search tree boxes in 16 bits, as the distance from bmin times bvQuantFactor. A
    // 48-unit tile at factor 2 reaches 96; anything above 65535 would wrap.
    for (int k = 0; k < 3; ++k)
        if (h.bmin[k] > h.bmax[k] || h.bvQuantFactor * (h.bmax[k] - h.bmin[k]) > 65535) return false;
    return true;
}

bool polySound(const dtPoly& p, const dtMeshHeader& h) {
    if (p.getType() != DT_POLYTYPE_GROUND || p.vertCount < 3 || p.vertCount > DT_VERTS_PER_POLYGON)
        return false;
    for (int j = 0; j < p.vertCount; ++j) {
        if (p.verts[j] >= h.vertCount) return false;
        unsigned short nei = p.neis[j];
        // An edge on the tile's border holds DT_EXT_LINK and one of eight sides. Otherwise the
        // value is the neighbour's index plus one, with 0 for none, so with 10 polygons 10 is
        // valid and 11 is not.
        bool sound = (nei & DT_EXT_LINK) ? (nei & 0x7f00) == 0 && (nei & 0xff) < 8 : nei <= h.polyCount;
        if (!sound) return false;
    }
    return true;
}

bool detailSound(const dtPolyDetail& d, const dtPoly& p, const unsigned char* tris, const dtMeshHeader& h) {
    // Added in 64 bits, because a huge base plus a count could wrap around in 32 bits and pass.
    if (static_cast<long long>(d.vertBase) + d.vertCount > h.detailVertCount ||
        static_cast<long long>(d.triBase) + d.triCount > h.detailTriCount)
        return false;
    // Detour's nearest-point search needs at least one real triangle edge per polygon, and one on its
    // boundary.
    if (d.triCount == 0) return false;
    bool boundary = false;
    for (int t = 0; t < d.triCount; ++t) {
        // Four bytes per triangle: three corners, then two flag bits for each edge. Corners below
        // p.vertCount are the polygon's own vertices and the rest its detail vertices, so with 4
        // and 2 of them 5 is the last valid corner.
        const unsigned char* tri = tris + (d.triBase + t) * 4;
        for (int k = 0; k < 3; ++k)
            if (tri[k] >= p.vertCount + d.vertCount) return false;
        if (tri[0] == tri[1] || tri[1] == tri[2] || tri[0] == tri[2]) return false;
        for (int edge = 0; edge < 3; ++edge)
            if ((tri[3] >> (edge * 2)) & DT_DETAIL_EDGE_BOUNDARY) boundary = true;
    }
    return boundary;
}

bool bvTreeSound(const dtBVNode* nodes, const dtMeshHeader& h) {
    for (int n = 0; n < h.bvNodeCount; ++n) {
        int i = nodes[n].i;
        // Zero or more is a leaf's polygon; a negative value tells how many nodes to skip when the
        // box is missed. The skip may land just past the end: of 8 nodes, node 3 may hold -5 but
        // not -6. Testing the lower limit first keeps n - i from overflowing.
        bool sound = i >= 0 ? i < h.polyCount : i > -h.bvNodeCount && n - i <= h.bvNodeCount;
        if (!sound) return false;
    }
    return true;
}

}  // namespace

bool navParamsSound(const dtNavMeshParams& p, std::string* why) {
    // Queries walk every tile a box touches, so a tiny tile would make them walk billions.
    for (float o : p.orig)
        if (!(std::fabs(o) <= kMaxCoordinate)) return fail(why, "the mesh origin is out of range");
    // Written as a negated range so that NaN is refused too.
    for (float size : {p.tileWidth, p.tileHeight})
        if (!(size >= kMinTileSize && size <= kMaxTileSize))
            return fail(why, "the mesh's tile size is out of range");
    // Tile and polygon numbers share the 22 bits: 2^14 tiles leave 8 bits, so 256 polygons each,
    // while 100 tiles take 7 and leave room for 32768. The tests for less than 1 come first, so
    // the casts see no negative number.
    if (p.maxTiles < 1 || p.maxTiles > kMaxTiles || p.maxPolys < 1 ||
        bitsFor(static_cast<unsigned>(p.maxTiles)) + bitsFor(static_cast<unsigned>(p.maxPolys)) > kRefBits)
        return fail(why, "the mesh's tile or polygon capacity is out of range");
    return true;
}

bool navTileSound(const unsigned char* data, int size, const dtNavMeshParams& params, std::string* why) {
    if (size < static_cast<int>(sizeof(dtMeshHeader))) return fail(why, "a tile is shorter than its header");
    dtMeshHeader h;
    std::memcpy(&h, data, sizeof h);
    if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION)
        return fail(why, "a tile is not a Detour tile of this version");
    // A polygon's index must fit the bits that params sets aside for it in a reference.
    if (!countsSound(h) || h.polyCount > params.maxPolys)
        return fail(why, "a tile's counts are out of range");
    TileLayout layout(h);
    // An exact match puts all the arrays inside data, which the pointers below depend on.
    if (layout.total != size) return fail(why, "a tile's counts do not match its size");
    if (!boundsSound(h)) return fail(why, "a tile's bounds are not finite");

    const unsigned char* at = data + align4(sizeof(dtMeshHeader));
    auto verts = reinterpret_cast<const float*>(at);
    auto polys = reinterpret_cast<const dtPoly*>(at += layout.verts);
    // The links are skipped unchecked because Detour builds them anew when a tile is added.
    at += layout.polys + layout.links;
    auto details = reinterpret_cast<const dtPolyDetail*>(at);
    auto detailVerts = reinterpret_cast<const float*>(at += layout.detailMeshes);
    auto detailTris = at += layout.detailVerts;
    auto bvNodes = reinterpret_cast<const dtBVNode*>(at += layout.detailTris);

    // Inside the tile's bounds (with a margin for the detail mesh's height samples): Detour measures squared
    // distances to them, which overflow to infinity for far-off points and then match nothing.
    if (!inBounds(verts, h.vertCount, h) || !inBounds(detailVerts, h.detailVertCount, h))
        return fail(why, "a tile has a vertex outside its bounds");
    // polySound goes first, as detailSound relies on the polygon's vertex count.
    for (int i = 0; i < h.polyCount; ++i)
        if (!polySound(polys[i], h) || !detailSound(details[i], polys[i], detailTris, h))
            return fail(why, "a polygon of a tile refers outside the tile");
    if (!bvTreeSound(bvNodes, h)) return fail(why, "a tile's search tree refers outside the tile");
    return true;
}

}  // namespace rexo
