/*
 * Bakes navigation meshes from small geometries and checks where the nearest walkable point falls,
 * what marked scene boxes turn into, and how the cache on disk behaves. The fixture builds the
 * test map before each test, so a test that calls build again works on a replacement. The cache
 * tests build into a directory of their own, read the file back through NavMesh::load or
 * fromBytes, then damage its bytes and expect a refusal followed by a fresh bake. Their directory
 * names carry the process id, so test processes running side by side do not share files.
 */
#include "engine/nav/nav_mesh.h"

#include <DetourNavMesh.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/core/game_object.h"
#include "engine/nav/nav_area.h"
#include "engine/physics/box_collider.h"
#include "nav_fixture.h"

namespace rexo::testing {
namespace {

using NavMeshTest = NavTest;

TEST_F(NavMeshTest, NearestPointHonoursAreaMaskAndRadius) {
    struct Case {
        const char* name;
        Vec3 from;
        float radius;
        NavAreaMask mask;
        bool found;
        Vec3 expected;
        int area;
    };
    // Bit n admits area n, so 10 = 2 + 8 sets bits 1 and 3.
    const NavAreaMask people = 10;  // areas 1 and 3
    // The radius is a true distance: the park's corner (0, 0, 5) is sqrt(50), about 7.07, from (5,
    // 0, 0), so 6 misses it and 8 finds it. From z = -20 the sidewalk at z = -5 is 15 away, which
    // separates the radii 20 and 10. Beside the wall, the expected point is 1.5 from the start,
    // out of reach for 0.5 but not for 2.
    const Case cases[] = {
        {"on a sidewalk", {3, 0, 1}, 2, people, true, {3, 0, 1}, kSidewalk},
        {"in the park", {-10, 0, 20}, 2, people, true, {-10, 0, 20}, kPark},
        {"road, sidewalk in reach", {3, 0, -20}, 20, people, true, {3, 0, -5}, kSidewalk},
        {"road, sidewalk out of reach", {3, 0, -20}, 10, people, false, {}, 0},
        {"open ground, not for people", {12, 0, 20}, 5, people, false, {}, 0},
        {"open ground, any area", {12, 0, 20}, 5, kAllNavAreas, true, {12, 0, 20}, kOpen},
        {"in the search box, beyond the radius", {5, 0, 0}, 6, navAreaBit(kPark), false, {}, 0},
        {"just in reach of the park", {5, 0, 0}, 8, navAreaBit(kPark), true, {0, 0, 5}, kPark},
        {"inside the wall", {10, 0, 15.3f}, 0.5f, kAllNavAreas, false, {}, 0},
        {"beside the wall", {10, 0, 15.3f}, 2, kAllNavAreas, true, {10, 0, 16.8f}, kOpen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavHit hit;
        ASSERT_EQ(nav().samplePosition(c.from, c.radius, c.mask, hit), c.found);
        if (!c.found) continue;
        // Borders in the baked mesh are approximate, so x and z get a wide tolerance. The distance
        // below is measured to the returned point, not the expected one, and can be held tightly.
        EXPECT_NEAR(hit.position.x, c.expected.x, 0.6f);
        EXPECT_NEAR(hit.position.z, c.expected.z, 0.6f);
        EXPECT_NEAR(hit.position.y, 0.0f, 0.05f);
        EXPECT_NEAR(hit.distance, Vec3::distance(c.from, hit.position), 1e-4f);
        EXPECT_EQ(hit.area, c.area);
    }
}

TEST_F(NavMeshTest, SceneMarkedBoxesBakeWithTheirAreas) {
    GameObject& lawn = w.make("lawn");
    // The box is 1 high and centred at -0.5, which puts its top, the ground to walk on, at y = 0.
    lawn.transform().setPosition({0, -0.5f, 0});
    lawn.addComponent<BoxCollider>().setSize({20, 1, 20});
    lawn.addComponent<NavArea>().area = kPark;
    GameObject& shed = w.make("shed");
    shed.transform().setPosition({0, 2, 0});
    shed.transform().setLocalScale({4, 4, 4});  // a unit box scaled by its transform
    shed.addComponent<NavArea>().area = kNavNotWalkable;
    NavGeometry marked;
    marked.addMarked(*w);
    ASSERT_TRUE(nav().build(marked, {}, {}));
    NavHit hit;
    ASSERT_TRUE(nav().samplePosition({6, 0, 6}, 1, navAreaBit(kPark), hit));
    EXPECT_EQ(hit.area, kPark);
    // The shed covers -2..2 in x and z, so a radius of 2 from its centre does not get past its
    // footprint to the lawn.
    EXPECT_FALSE(nav().samplePosition({0, 0, 0}, 2, kAllNavAreas, hit));  // under the shed
}

TEST_F(NavMeshTest, NothingWalkableBakesNothing) {
    NavGeometry walls;
    walls.addBox({0, 2, 0}, {10, 4, 10}, kNavNotWalkable);
    EXPECT_EQ(NavMesh::bake(walls), nullptr);
    EXPECT_FALSE(nav().build(walls, {}, {}));
    NavHit hit;
    // A failed build does not leave the fixture's mesh in place: the old map would have answered
    // within this radius.
    EXPECT_FALSE(nav().samplePosition({0, 0, 0}, 100, kAllNavAreas, hit));
}

TEST_F(NavMeshTest, BakeIsCachedAndADamagedCacheIsBakedAgain) {
    auto dir = std::filesystem::temp_directory_path() / ("rexo_nav_cache_" + std::to_string(::getpid()));
    // A run that stopped early may have left files under the same process id, and the first build
    // must start without a cache.
    std::filesystem::remove_all(dir);
    NavGeometry map = testMap();
    ASSERT_TRUE(nav().build(map, {}, dir));
    auto file = Navigation::cacheFile(dir, map, {});
    ASSERT_TRUE(std::filesystem::exists(file));
    int polygons = nav().mesh()->polygonCount();

    auto loaded = NavMesh::load(file);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->polygonCount(), polygons);
    NavHit hit;
    EXPECT_TRUE(loaded->samplePosition({3, 0, -20}, 20, 10, hit));

    NavBakeSettings other;
    other.agentRadius = 1.0f;
    // The settings are part of the file's identity; otherwise a mesh baked for one agent radius
    // would be loaded for another.
    EXPECT_NE(Navigation::cacheFile(dir, map, other), file);

    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    EXPECT_EQ(NavMesh::load(file), nullptr);
    // build treats an unreadable cache as a missing one: it bakes again and still succeeds.
    ASSERT_TRUE(nav().build(map, {}, dir));
    EXPECT_EQ(nav().mesh()->polygonCount(), polygons);
    EXPECT_NE(NavMesh::load(file), nullptr);  // written again
    std::filesystem::remove_all(dir);
}

// Cache bytes: the file header (44 bytes: magic, format, mesh parameters, surface offset, tile count), then
// per tile its size and its Detour data.
constexpr size_t kTileCountAt = 40, kFirstTileAt = 48;

std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Overwrites the bytes at an offset with the raw form of value. memcpy is used because the offset
// may not be aligned for T. Nothing checks the range, so at + sizeof value must lie within bytes.
template <class T>
void patch(std::string& bytes, size_t at, T value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

TEST_F(NavMeshTest, DamagedCacheCountsAndIndicesAreRefusedBeforeDetourSeesThem) {
    auto dir = std::filesystem::temp_directory_path() / ("rexo_nav_damage_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    NavGeometry map = testMap();
    ASSERT_TRUE(nav().build(map, {}, dir));
    auto file = Navigation::cacheFile(dir, map, {});
    const std::string sound = fileBytes(file);
    // The untouched bytes must load, or the refusals below would prove nothing.
    ASSERT_NE(NavMesh::fromBytes(sound), nullptr);
    dtMeshHeader tile;
    // The tile's own counts are needed to find its later sections, whose positions depend on how
    // many vertices, polygons and links come before them. The tile starts at 48: 44 bytes of file
    // header plus 4 for its size.
    std::memcpy(&tile, sound.data() + kFirstTileAt, sizeof tile);
    // The first polygon's first vertex index, just past the header and the vertices.
    size_t firstPolyVert =
        kFirstTileAt + ((sizeof(dtMeshHeader) + 3) & ~3u) + 12 * tile.vertCount + offsetof(dtPoly, verts);

    // The first polygon's count of detail triangles, past the polygons and links.
    size_t firstDetailTris = kFirstTileAt + ((sizeof(dtMeshHeader) + 3) & ~3u) + 12 * tile.vertCount +
                             sizeof(dtPoly) * tile.polyCount + sizeof(dtLink) * tile.maxLinkCount +
                             offsetof(dtPolyDetail, triCount);

    // Each entry spoils one thing and leaves the rest intact, so a refusal can be traced to that
    // check. Offsets 20 and 28 lie in the mesh parameters, which begin at 8: three floats of
    // origin, tile width at 20, tile height at 24, then the maximum number of tiles at 28.
    const std::vector<std::pair<const char*, std::function<void(std::string&)>>> damages = {
        {"polygon count",
         [](std::string& b) { patch<int32_t>(b, kFirstTileAt + offsetof(dtMeshHeader, polyCount), 60000); }},
        {"vertex count",
         [](std::string& b) {
             // At 12 bytes a vertex this count claims 12 MB, far more than the tile holds.
             patch<int32_t>(b, kFirstTileAt + offsetof(dtMeshHeader, vertCount), 1 << 20);
         }},
        {"link count",
         [](std::string& b) { patch<int32_t>(b, kFirstTileAt + offsetof(dtMeshHeader, maxLinkCount), -5); }},
        {"tile count", [](std::string& b) { patch<int32_t>(b, kTileCountAt, 1 << 30); }},
        {"tile size", [](std::string& b) { patch<float>(b, 20, 1e-30f); }},
        {"tile capacity", [](std::string& b) { patch<int32_t>(b, 28, 1 << 30); }},
        {"vertex index", [&](std::string& b) { patch<uint16_t>(b, firstPolyVert, 0xfff0); }},
        {"detail triangles", [&](std::string& b) { patch<uint8_t>(b, firstDetailTris, 0); }},
        {"detail edge flags",
         [&](std::string& b) {
             // Every triangle of the first polygon without a boundary edge.
             dtPolyDetail d;
             // firstDetailTris points at the triCount member, so its offset is taken off again to
             // reach the start of the record.
             std::memcpy(&d, b.data() + firstDetailTris - offsetof(dtPolyDetail, triCount), sizeof d);
             // The detail triangles follow all detail records and the detail vertices, which take
             // 12 bytes each.
             size_t tris = firstDetailTris - offsetof(dtPolyDetail, triCount) +
                           sizeof(dtPolyDetail) * tile.detailMeshCount + 12 * tile.detailVertCount;
             // A detail triangle is four bytes, three corner indices and then the edge flags,
             // hence the + 3. triBase is the polygon's first triangle in the tile's shared list.
             for (int t = 0; t < d.triCount; ++t) patch<uint8_t>(b, tris + (d.triBase + t) * 4 + 3, 0);
         }},
        {"tile bounds",
         [](std::string& b) { patch<float>(b, kFirstTileAt + offsetof(dtMeshHeader, bmax), NAN); }},
        {"truncated", [](std::string& b) { b.resize(b.size() - 7); }},
        {"trailing bytes", [](std::string& b) { b += "xyz"; }},
    };
    for (const auto& [what, damage] : damages) {
        // A fresh copy each time keeps one damage from hiding the next.
        std::string bytes = sound;
        damage(bytes);
        std::string why;
        EXPECT_EQ(NavMesh::fromBytes(bytes, &why), nullptr) << what;
        EXPECT_FALSE(why.empty()) << what;
    }

    // A damaged cache on disk is baked again and written over.
    std::string bytes = sound;
    patch<int32_t>(bytes, kFirstTileAt + offsetof(dtMeshHeader, polyCount), 60000);
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // build reads them.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    ASSERT_TRUE(nav().build(map, {}, dir));
    // Equality byte for byte also requires that baking the same map twice gives the same result.
    EXPECT_EQ(fileBytes(file), sound);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rexo::testing
