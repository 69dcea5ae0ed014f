// Houses seen from inside: a camera inside a knocked house must see its walls, not the window panes, door
// and trims of the far side floating on their own.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/render/mesh.h"
#include "game/art/Buildings.h"

namespace game::art {
namespace {

using rexo::Vec3;

struct Hit {
    float distance;
    Vec3 point;
};

// The nearest triangle that faces the ray (the one a camera there draws), by its face normal.
std::optional<Hit> FirstDrawn(const rexo::MeshData& m, Vec3 from, Vec3 dir) {
    std::optional<Hit> best;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                   c = m.positions[m.indices[t + 2]];
        if (Vec3::dot(m.normals[m.indices[t]], dir) >= 0) continue;  // culled
        const Vec3 e1 = b - a, e2 = c - a, p = Vec3::cross(dir, e2);
        const float det = Vec3::dot(e1, p);
        if (std::fabs(det) < 1e-9f) continue;
        const Vec3 s = from - a;
        const float u = Vec3::dot(s, p) / det;
        const Vec3 q = Vec3::cross(s, e1);
        const float v = Vec3::dot(dir, q) / det, d = Vec3::dot(e2, q) / det;
        if (u < 0 || v < 0 || u + v > 1 || d <= 0) continue;
        if (!best || d < best->distance) best = Hit{d, from + dir * d};
    }
    return best;
}

TEST(Houses, FromInsideEveryLookMeetsTheHousesOwnWallsBeforeAnyFacadePart) {
    const Vec3 size{12, 10, 9};
    const Vec3 half = size * 0.5f;
    for (BuildingStyle style : {BuildingStyle::Cottage, BuildingStyle::Townhouse, BuildingStyle::Shop,
                                BuildingStyle::Tower, BuildingStyle::School}) {
        SCOPED_TRACE(static_cast<int>(style));
        const rexo::MeshData& m = HouseMesh(style, size, 3)->data();
        for (Vec3 from : {Vec3{0, 2, 0}, Vec3{4, 5, 3}, Vec3{-5, 8, -3.5f}})
            for (int yaw = 0; yaw < 360; yaw += 20)
                for (int pitch : {-50, -15, 0, 15, 50}) {
                    const float y = yaw * 0.0174533f, p = pitch * 0.0174533f;
                    const Vec3 dir{std::sin(y) * std::cos(p), std::sin(p), std::cos(y) * std::cos(p)};
                    std::optional<Hit> hit = FirstDrawn(m, from, dir);
                    ASSERT_TRUE(hit) << from << " looking " << dir;
                    // The body stands on y = 0; its walls from inside lie within the outer walls.
                    const Vec3 at = hit->point - Vec3{0, half.y, 0};
                    EXPECT_TRUE(std::fabs(at.x) < half.x - 0.09f && std::fabs(at.y) < half.y - 0.09f &&
                                std::fabs(at.z) < half.z - 0.09f)
                        << "from " << from << " looking " << dir << " the first thing drawn is at "
                        << hit->point;
                }
    }
}

}  // namespace
}  // namespace game::art
