/*
 * Builds small single-colour meshes from triangles and posed copies of other meshes. The tapered
 * cylinder is the base shape: it stands on the origin along +y, and a limb is one turned and moved
 * to span two points. Each mesh is returned by value, for the caller to append or keep.
 */
#include "game/art/Shapes.h"

#include <cmath>

#include "engine/math/quat.h"

namespace game::art {
using rexo::meshkit::triangle;

MeshData Frustum(float r0, float r1, float height, Color color, int segments) {
    MeshData m;
    const float tau = 2.0f * rexo::mathf::kPi;
    Vec3 top{0, height, 0}, bottom{};
    for (int s = 0; s < segments; ++s) {
        float a0 = tau * s / segments, a1 = tau * (s + 1) / segments;
        Vec3 d0{std::sin(a0), 0, std::cos(a0)}, d1{std::sin(a1), 0, std::cos(a1)};
        Vec3 b0 = d0 * r0, b1 = d1 * r0, t0 = d0 * r1 + top, t1 = d1 * r1 + top;
        // Both side triangles of a segment share one outward direction, through the segment's
        // middle.
        Vec3 out = (d0 + d1) * 0.5f;
        triangle(m, b0, b1, t1, out, color);
        triangle(m, b0, t1, t0, out, color);
        // A zero radius needs no cap: with r1 = 0, t0 and t1 both land on top and the cap would
        // have no area.
        if (r1 > 0) triangle(m, top, t0, t1, Vec3::up(), color);
        if (r0 > 0) triangle(m, bottom, b0, b1, Vec3::down(), color);
    }
    return m;
}

MeshData LimbBetween(Vec3 a, Vec3 b, float ra, float rb, Color color, int segments) {
    Vec3 d = b - a;
    MeshData limb = Frustum(ra, rb, d.length(), color, segments);
    MeshData out;
    out.append(limb, rexo::Mat4::trs(a, rexo::Quat::fromToRotation(Vec3::up(), d.normalized()), Vec3::one()));
    return out;
}

MeshData Ellipsoid(Vec3 radii, Color color, int rings, int segments) {
    MeshData out;
    out.append(rexo::meshkit::sphere(1.0f, color, rings, segments), rexo::Mat4::scaling(radii));
    return out;
}

MeshData FlatRect(float x0, float z0, float x1, float z1, float y, Color color) {
    MeshData m;
    triangle(m, {x0, y, z0}, {x1, y, z0}, {x1, y, z1}, Vec3::up(), color);
    triangle(m, {x0, y, z0}, {x1, y, z1}, {x0, y, z1}, Vec3::up(), color);
    return m;
}

rexo::Mat4 Pose(Vec3 position, Vec3 euler, Vec3 scale) {
    return rexo::Mat4::trs(position, rexo::Quat::euler(euler), scale);
}

}  // namespace game::art
