#include "game/city/DiscGrid.h"

#include <gtest/gtest.h>

#include <random>

namespace game {
namespace {

using rexo::Vec3;

// The grid must answer exactly as a test against every disc would, across cell borders, at negative
// coordinates and for discs far larger than a cell.
TEST(DiscGrid, AgreesWithTestingEveryDisc) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> coord(-60, 60), small(0.2f, 3), large(0.2f, 20);
    DiscGrid grid;
    struct Disc {
        Vec3 p;
        float r;
    };
    std::vector<Disc> all;
    for (int n = 0; n < 400; ++n) {
        Vec3 p{coord(rng), 0, coord(rng)};
        float r = n % 50 == 0 ? large(rng) : small(rng);
        bool brute = false;
        for (const Disc& d : all) {
            float dx = d.p.x - p.x, dz = d.p.z - p.z;
            brute |= dx * dx + dz * dz < (d.r + r) * (d.r + r);
        }
        ASSERT_EQ(grid.overlaps(p, r), brute) << "disc " << n;
        if (!brute) grid.add(p, r), all.push_back({p, r});
    }
    EXPECT_GT(all.size(), 20u);
}

TEST(DiscGrid, TouchingDiscsDoNotOverlap) {
    DiscGrid grid;
    grid.add({0, 0, 0}, 1);
    EXPECT_FALSE(grid.overlaps({2, 0, 0}, 1));
    EXPECT_TRUE(grid.overlaps({1.99f, 0, 0}, 1));
    EXPECT_TRUE(grid.overlaps({0, 5, 0}, 0.5f)) << "height does not count";
}

}  // namespace
}  // namespace game
