// The procedural mesh kit: closed, outward-facing shapes of the asked size; merging keeps faces outward.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/render/mesh_box.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_weld.h"

using namespace rexo;

namespace {

// Every triangle's winding agrees with its normal, and for a shape convex around the origin the normal points
// away from it.
void expectOutward(const MeshData& m, bool convex, const std::string& name) {
    ASSERT_EQ(m.positions.size(), m.normals.size()) << name;
    ASSERT_EQ(m.positions.size(), m.colors.size()) << name;
    ASSERT_EQ(m.indices.size() % 3, 0u) << name;
    ASSERT_GT(m.triangleCount(), 0u) << name;
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        Vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
             c = m.positions[m.indices[i + 2]];
        Vec3 n = m.normals[m.indices[i]];
        Vec3 wound = Vec3::cross(b - a, c - a);
        ASSERT_GT(Vec3::dot(wound, n), 0) << name << " triangle " << i / 3;
        if (convex) {
            ASSERT_GT(Vec3::dot((a + b + c) / 3.0f, n), -1e-4f) << name << " triangle " << i / 3;
        }
    }
}

// Sum of signed volumes; positive and equal to the shape's volume when closed and outward.
float volume(const MeshData& m) {
    float v = 0;
    for (size_t i = 0; i < m.indices.size(); i += 3)
        v += Vec3::dot(m.positions[m.indices[i]],
                       Vec3::cross(m.positions[m.indices[i + 1]], m.positions[m.indices[i + 2]]));
    return v / 6.0f;
}

void expectBounds(const MeshData& m, Vec3 lo, Vec3 hi, const std::string& name) {
    Vec3 a, b;
    m.bounds(a, b);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(a[k], lo[k], 1e-3f) << name << " axis " << k;
        EXPECT_NEAR(b[k], hi[k], 1e-3f) << name << " axis " << k;
    }
}

}  // namespace

TEST(MeshKit, ShapesAreClosedOutwardAndOfTheirSize) {
    const Color c = Color::red();
    struct Case {
        std::string name;
        MeshData mesh;
        Vec3 lo, hi;
        float volume, tolerance;
    } cases[] = {
        {"box", meshkit::box({2, 4, 6}, c), {-1, -2, -3}, {1, 2, 3}, 48, 1e-3f},
        // inner unit box grown by r: 1 + 6r + 12 (pi r^2 / 4) + 4/3 pi r^3
        {"rounded box", meshkit::roundedBox({2, 2, 2}, 0.5f, c), {-1, -1, -1}, {1, 1, 1}, 6.88f, 0.2f},
        {"cylinder", meshkit::cylinder(1, 2, c, 24), {-1, -1, -1}, {1, 1, 1}, mathf::kPi * 2, 0.1f},
        {"cone", meshkit::cone(1, 3, c, 24), {-1, -1.5f, -1}, {1, 1.5f, 1}, mathf::kPi, 0.05f},
        {"sphere", meshkit::sphere(1, c, 12, 24), {-1, -1, -1}, {1, 1, 1}, 4.18879f, 0.2f},
        {"capsule",
         meshkit::capsule(0.5f, 3, c, 6, 16),
         {-0.5f, -1.5f, -0.5f},
         {0.5f, 1.5f, 0.5f},
         2.094f,
         0.1f},
        {"wedge", meshkit::wedge({2, 1, 4}, c), {-1, -0.5f, -2}, {1, 0.5f, 2}, 4, 1e-3f},
    };
    for (const Case& k : cases) {
        expectOutward(k.mesh, true, k.name);
        expectBounds(k.mesh, k.lo, k.hi, k.name);
        EXPECT_NEAR(volume(k.mesh), k.volume, k.tolerance) << k.name;
        EXPECT_EQ(k.mesh.colors.front(), c) << k.name;
    }
}

TEST(MeshKit, WedgeIsTallAtTheBackAndFlatAtTheFront) {
    MeshData m = meshkit::wedge({2, 1, 4}, Color::white());
    for (Vec3 p : m.positions)
        if (p.y > 0.4f) {
            EXPECT_NEAR(p.z, -2, 1e-4f) << "only the back edge is at full height";
        }
}

TEST(MeshKit, ExtrudesConcaveOutlinesOfEitherWinding) {
    // An L shape: area 3, so volume 3 * depth.
    std::vector<Vec2> l = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    for (bool reversed : {false, true}) {
        std::vector<Vec2> outline = l;
        if (reversed) std::reverse(outline.begin(), outline.end());
        MeshData m = meshkit::extrude(outline, 0.5f, Color::white());
        expectOutward(m, false, reversed ? "clockwise L" : "L");
        EXPECT_NEAR(volume(m), 1.5f, 1e-4f);
        expectBounds(m, {0, 0, -0.25f}, {2, 2, 0.25f}, "L");
    }
    EXPECT_EQ(meshkit::extrude({{0, 0}, {1, 0}}, 1, Color::white()).triangleCount(), 0u) << "not an area";
}

TEST(MeshKit, BuilderMergesPartsWithTheirPosesAndTints) {
    MeshData part = meshkit::box({1, 1, 1}, Color::white());
    MeshData merged = meshkit::Builder()
                          .add(part, {0, 0.5f, 0})
                          .add(part, {3, 0, 0}, Quat::euler(0, 45, 0), {1, 2, 1}, Color::green())
                          .add(part, {-3, 0, 0}, {}, {-1, 1, 1}, Color::blue())  // mirrored
                          .build();
    EXPECT_EQ(merged.triangleCount(), 3 * part.triangleCount());
    expectOutward(merged, false, "merged");
    EXPECT_NEAR(volume(merged), 1 + 2 + 1, 1e-3f) << "every part closed and outward, the mirrored one too";
    size_t n = part.positions.size();
    EXPECT_EQ(merged.colors[0], Color::white());
    EXPECT_EQ(merged.colors[n], Color::green());
    EXPECT_EQ(merged.colors[2 * n], Color::blue());
    Vec3 lo, hi;
    merged.bounds(lo, hi);
    EXPECT_NEAR(hi.y, 1, 1e-4f);
    EXPECT_NEAR(lo.x, -3.5f, 1e-4f);
    // Non-uniform scale keeps normals perpendicular to their faces.
    for (size_t i = n; i < 2 * n; i += 3) {
        Vec3 a = merged.positions[i], b = merged.positions[i + 1], c = merged.positions[i + 2];
        EXPECT_NEAR(Vec3::dot(merged.normals[i], (b - a).normalized()), 0, 1e-4f);
        EXPECT_NEAR(Vec3::dot(merged.normals[i], (c - a).normalized()), 0, 1e-4f);
    }
}

// A wide floor of 1 x 1 slabs split into 4-unit tiles: every triangle lands once, whole, in the tile under
// its centre (a slab across a border goes to one side), and empty tiles are left out.
TEST(MeshKit, TilesPartitionTrianglesByTheirCentres) {
    MeshData floor;
    for (float x = 0.5f; x < 10; x += 1)
        for (float z = 0.5f; z < 6; z += 1)
            floor.append(meshkit::box({1, 0.1f, 1}, Color::rgb8(10, 200, 30)), Mat4::translation({x, 0, z}));
    floor.append(meshkit::box({1, 0.1f, 1}, Color::white()), Mat4::translation({30, 0, 0.5f}));  // far off
    std::vector<MeshData> tiles = meshkit::tiles(floor, 4);
    ASSERT_EQ(tiles.size(), 3u * 2 + 1);  // x 0..12 in three, z 0..8 in two, and the far slab's tile
    size_t triangles = 0;
    for (const MeshData& t : tiles) {
        expectOutward(t, false, "tile");
        triangles += t.triangleCount();
        Vec3 lo, hi;
        t.bounds(lo, hi);
        EXPECT_LE(hi.x - lo.x, 4.0f);
        EXPECT_LE(hi.z - lo.z, 4.0f);
    }
    EXPECT_EQ(triangles, floor.triangleCount());
    EXPECT_EQ(meshkit::tiles(floor, 1000).size(), 1u);
    EXPECT_TRUE(meshkit::tiles(MeshData{}, 4).empty());
}

TEST(MeshKit, EmptyMeshHasZeroBounds) {
    MeshData m;
    Vec3 lo{1, 1, 1}, hi{1, 1, 1};
    m.bounds(lo, hi);
    EXPECT_EQ(lo, Vec3::zero());
    EXPECT_EQ(hi, Vec3::zero());
}

TEST(MeshWeld, SharesCornersAndKeepsEachFacesLookOnItsProvokingVertex) {
    MeshData parts = meshkit::Builder()
                         .add(meshkit::box({1, 1, 1}, Color::red()))
                         .add(meshkit::sphere(1, Color::green(), 6, 10), {3, 0, 0})
                         .add(meshkit::box({1, 1, 1}, Color::blue()), {0.5f, 0, 0})  // touches the first box
                         .build();
    WeldedMesh w = weldForFlatShading(parts);
    ASSERT_EQ(w.indices.size(), parts.indices.size());
    EXPECT_LT(w.vertices.size(), parts.positions.size() / 2);
    for (size_t t = 0; t < parts.indices.size(); t += 3) {
        Vec3 n = parts.normals[parts.indices[t]];
        Color c = parts.colors[parts.indices[t]];
        const GpuVertex& last = w.vertices[w.indices[t + 2]];
        EXPECT_NEAR(last.normal[0], n.x, 1e-6f);
        EXPECT_NEAR(last.normal[1], n.y, 1e-6f);
        EXPECT_NEAR(last.normal[2], n.z, 1e-6f);
        EXPECT_EQ(last.color[0], static_cast<uint8_t>(c.r * 255)) << "triangle " << t / 3;
        EXPECT_EQ(last.color[2], static_cast<uint8_t>(c.b * 255)) << "triangle " << t / 3;
        // Same corners, in the same turning order.
        Vec3 a = parts.positions[parts.indices[t]], b = parts.positions[parts.indices[t + 1]];
        Vec3 d = parts.positions[parts.indices[t + 2]];
        auto at = [&](size_t i) {
            const GpuVertex& v = w.vertices[w.indices[i]];
            return Vec3{v.position[0], v.position[1], v.position[2]};
        };
        Vec3 wa = at(t), wb = at(t + 1), wc = at(t + 2);
        EXPECT_GT(Vec3::dot(Vec3::cross(wb - wa, wc - wa), Vec3::cross(b - a, d - a)), 0)
            << "triangle " << t / 3;
    }
}

TEST(MeshWeld, KeepsOnlyWholeTrianglesWhoseCornersExist) {
    // The GPU draws the welded index count; a partial triangle or a corner past the positions must not
    // reach it, or the driver reads past its buffers.
    struct Case {
        std::vector<uint32_t> indices;
        size_t kept;
    };
    MeshData quad;
    quad.positions = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    quad.normals.assign(4, {0, 0, -1});
    quad.colors.assign(4, Color::white());
    for (const Case& c : {Case{{0, 1, 2, 0, 2, 3}, 6}, Case{{0, 1, 2, 0}, 3}, Case{{0, 1, 2, 0, 2}, 3},
                          Case{{0, 1, 4, 0, 2, 3}, 3}, Case{{0, 1, 99}, 0}, Case{{}, 0}}) {
        MeshData m = quad;
        m.indices = c.indices;
        WeldedMesh w = weldForFlatShading(m);
        EXPECT_EQ(w.indices.size(), c.kept) << c.indices.size() << " indices";
        for (uint32_t i : w.indices) EXPECT_LT(i, w.vertices.size());
    }
}

TEST(MeshBox, CoversTheBoundsWithTheWallAndRoofColours) {
    // Red walls under a green roof slab: half the upward area is the roof's, most of the upright area red.
    MeshData house = meshkit::Builder()
                         .add(meshkit::box({2, 4, 2}, Color::red()), {0, 2, 0})
                         .add(meshkit::box({2, 1, 2}, Color::green()), {0, 4.5f, 0})
                         .build();
    MeshData box = boundsBox(house);
    EXPECT_EQ(box.triangleCount(), 12u);
    Vec3 lo, hi, blo, bhi;
    house.bounds(lo, hi);
    box.bounds(blo, bhi);
    EXPECT_LT((lo - blo).length() + (hi - bhi).length(), 1e-4f);
    for (size_t v = 0; v < box.positions.size(); ++v) {
        Color c = box.colors[v];
        if (box.normals[v].y > 0.5f) {
            EXPECT_TRUE(std::fabs(c.r - 0.5f) < 0.01f && std::fabs(c.g - 0.5f) < 0.01f)
                << "upward faces by area";
        }
        if (std::fabs(box.normals[v].y) < 0.5f) {
            EXPECT_NEAR(c.r, 32.0f / 40, 0.01f) << "upright faces by area";
        }
    }
}
