#include "game/art/MeshCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::art {
namespace {

// A mesh of about `megabytes` of vertex data.
rexo::MeshData bulk(int megabytes) {
    rexo::MeshData d;
    size_t vertices = (static_cast<size_t>(megabytes) << 20) / (2 * sizeof(rexo::Vec3) + sizeof(rexo::Color));
    d.positions.assign(vertices, {});
    d.normals.assign(vertices, {0, 1, 0});
    d.colors.assign(vertices, {});
    return d;
}

// Each level asks for pieces of its own sizes; only what is still shown, and a budget of the rest, is kept.
TEST(MeshCache, MeshesNoSceneShowsAreLetGoPastTheBudget) {
    const int piece = 4;  // MB
    const int levels = 2 * static_cast<int>(kMeshCacheBudget >> 20) / piece;
    std::shared_ptr<rexo::Mesh> shown = CachedMesh("test.shown", [&] { return bulk(piece); });
    std::shared_ptr<rexo::Mesh> first = CachedMesh("test.level0", [&] { return bulk(piece); });
    first.reset();
    for (int level = 1; level < levels; ++level)
        CachedMesh("test.level" + std::to_string(level), [&] { return bulk(piece); });
    EXPECT_LE(CachedMeshBytes(), kMeshCacheBudget + (size_t(piece) << 20));

    int built = 0;
    EXPECT_EQ(CachedMesh("test.shown", [&] { return ++built, bulk(1); }), shown)
        << "a shown mesh stays shared";
    std::shared_ptr<rexo::Mesh> again = CachedMesh("test.level0", [&] { return ++built, bulk(1); });
    EXPECT_EQ(built, 1) << "the oldest idle mesh was let go and is built again";
    std::shared_ptr<rexo::Mesh> recent =
        CachedMesh("test.level" + std::to_string(levels - 1), [&] { return ++built, bulk(1); });
    EXPECT_EQ(built, 1) << "the most recent idle mesh is still kept";
}

}  // namespace
}  // namespace game::art
