#include "engine/render/mesh_detail.h"

#include <gtest/gtest.h>

namespace rexo {
namespace {

namespace mk = meshkit;

// A block with rows of window panes (1.2 x 1.4, 0.1 deep) on its front and a thin frame under each row.
MeshData house(int rows, int perRow) {
    mk::Builder b;
    b.add(mk::box({12, rows * 3.0f, 8}, Color::white()), {0, rows * 1.5f, 0});
    for (int r = 0; r < rows; ++r) {
        float y = 1.8f + r * 3.0f;
        b.add(mk::box({11.8f, 0.14f, 0.16f}, Color::black()), {0, y - 0.75f, 4.05f});
        for (int k = 0; k < perRow; ++k)
            b.add(mk::box({1.2f, 1.4f, 0.1f}, Color::blue()), {-4.5f + 3.0f * k, y, 4.03f});
    }
    return b.build();
}

TEST(MeshDetail, AHouseKeepsItsWallsAndPanesAndLosesTheirThinSides) {
    const int rows = 3, perRow = 4;
    MeshData full = house(rows, perRow);
    MeshData coarse = withoutThinParts(full);
    // The block's 12 triangles and each pane's front; the panes' rims and backs (sunk into the wall) and the
    // frames go.
    EXPECT_EQ(coarse.triangleCount(), 12u + rows * perRow * 2u);
    Vec3 lo, hi, clo, chi;
    full.bounds(lo, hi);
    coarse.bounds(clo, chi);
    EXPECT_NEAR(chi.z, 4.08f, 1e-4f) << "the panes still stand out of the wall";
    EXPECT_EQ(clo, lo);
    size_t blue = 0;
    for (size_t i = 2; i < coarse.indices.size(); i += 3)
        blue += coarse.colors[coarse.indices[i]] == Color::blue();
    EXPECT_EQ(blue, rows * perRow * 2u) << "every pane keeps its front";
}

TEST(MeshDetail, MeshesThatWouldLoseTheirShapeGetNoCoarseStandIn) {
    struct Case {
        const char* what;
        MeshData mesh;
    } cases[] = {
        // Bevels are thin but belong to a bulky part: dropping them would open gaps along every edge.
        {"a rounded body", mk::roundedBox({2, 1, 4}, 0.2f, Color::white(), 3)},
        // Nothing but rods: it would vanish.
        {"a lamp post", mk::Builder()
                            .add(mk::cylinder(0.1f, 6, Color::white(), 12), {0, 3, 0})
                            .add(mk::cylinder(0.08f, 2, Color::white(), 12), {1, 6, 0}, Quat::euler(0, 0, 90))
                            .build()},
    };
    for (const Case& c : cases) EXPECT_TRUE(withoutThinParts(c.mesh).indices.empty()) << c.what;
}

}  // namespace
}  // namespace rexo
