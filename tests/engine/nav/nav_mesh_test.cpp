#include "engine/nav/nav_mesh.h"

#include <unistd.h>
#include <filesystem>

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
    const NavAreaMask people = 10;  // areas 1 and 3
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
        EXPECT_NEAR(hit.position.x, c.expected.x, 0.6f);
        EXPECT_NEAR(hit.position.z, c.expected.z, 0.6f);
        EXPECT_NEAR(hit.position.y, 0.0f, 0.05f);
        EXPECT_NEAR(hit.distance, Vec3::distance(c.from, hit.position), 1e-4f);
        EXPECT_EQ(hit.area, c.area);
    }
}

TEST_F(NavMeshTest, SceneMarkedBoxesBakeWithTheirAreas) {
    GameObject& lawn = w.make("lawn");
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
    EXPECT_FALSE(nav().samplePosition({0, 0, 0}, 2, kAllNavAreas, hit));  // under the shed
}

TEST_F(NavMeshTest, NothingWalkableBakesNothing) {
    NavGeometry walls;
    walls.addBox({0, 2, 0}, {10, 4, 10}, kNavNotWalkable);
    EXPECT_EQ(NavMesh::bake(walls), nullptr);
    EXPECT_FALSE(nav().build(walls, {}, {}));
    NavHit hit;
    EXPECT_FALSE(nav().samplePosition({0, 0, 0}, 100, kAllNavAreas, hit));
}

TEST_F(NavMeshTest, BakeIsCachedAndADamagedCacheIsBakedAgain) {
    auto dir = std::filesystem::temp_directory_path() / ("rexo_nav_cache_" + std::to_string(::getpid()));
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
    EXPECT_NE(Navigation::cacheFile(dir, map, other), file);

    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    EXPECT_EQ(NavMesh::load(file), nullptr);
    ASSERT_TRUE(nav().build(map, {}, dir));
    EXPECT_EQ(nav().mesh()->polygonCount(), polygons);
    EXPECT_NE(NavMesh::load(file), nullptr);  // written again
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rexo::testing
