/*
 * Builds flat-shaded meshes of simple solids, and joins, measures and splits meshes. The shapes
 * all come down to triangle(), which gives each triangle three vertices of its own and turns it to
 * face a direction passed in, so the shape code need not care about winding. The solids are
 * centred on the origin, extrude() in depth only; Builder places them through MeshData::append().
 * tiles() goes the other way and sorts a mesh's triangles into cells over x and z.
 */
#include "engine/render/mesh_kit.h"

#include <algorithm>
#include <cmath>

namespace rexo {

// Only the sign of the dot product with `outward` counts, so a rough direction of any length will
// do.
void meshkit::triangle(MeshData& m, Vec3 a, Vec3 b, Vec3 c, Vec3 outward, Color color) {
    Vec3 n = Vec3::cross(b - a, c - a);
    // The length of n is twice the area, so this drops areas below 5e-8. Shapes rely on it where a
    // quad's corners meet, as at a sphere's top pole.
    if (n.sqrLength() < 1e-14f) return;  // degenerate: nothing to see
    // Swapping two corners reverses the winding, and negating n keeps the normal in step with it.
    if (Vec3::dot(n, outward) < 0) std::swap(b, c), n = -n;
    n = n.normalized();
    auto base = static_cast<uint32_t>(m.positions.size());
    for (Vec3 p : {a, b, c}) {
        m.positions.push_back(p);
        m.normals.push_back(n);
        m.colors.push_back(color);
    }
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
}

namespace {

using meshkit::triangle;

// A planar quad a-b-c-d (in order around its edge).
void quad(MeshData& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward, Color color) {
    triangle(m, a, b, c, outward, color);
    triangle(m, a, c, d, outward, color);
}

Vec3 centroid(Vec3 a, Vec3 b, Vec3 c) {
    return (a + b + c) / 3.0f;
}

// A quad on a shape that is convex around the origin: each half faces away from the origin.
void convexQuad(MeshData& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    // Seen from an origin inside a convex shape, the centroid of a face lies outward, so it serves
    // as the direction.
    triangle(m, a, b, c, centroid(a, b, c), color);
    triangle(m, a, c, d, centroid(a, c, d), color);
}

// A point on a unit sphere: ring 0 is the top pole, ring `rings` the bottom one.
Vec3 spherePoint(int ring, int rings, int seg, int segments) {
    // With 4 rings, ring 2 gives half of pi, the equator.
    float theta = mathf::kPi * ring / rings;
    float phi = 2.0f * mathf::kPi * seg / segments;
    return {std::sin(theta) * std::sin(phi), std::cos(theta), std::sin(theta) * std::cos(phi)};
}

// Point s of `segments` round a circle of the radius about the y axis, at height y; point 0 lies on +z.
Vec3 rimPoint(int s, int segments, float radius, float y) {
    // s may equal `segments`, which comes back to point 0 up to rounding, so callers can pass s +
    // 1 without wrapping it.
    float phi = 2.0f * mathf::kPi * s / segments;
    return {radius * std::sin(phi), y, radius * std::cos(phi)};
}

void disc(MeshData& m, float radius, float y, int segments, bool up, Color color) {
    Vec3 centre{0, y, 0};
    for (int s = 0; s < segments; ++s) {
        Vec3 a = rimPoint(s, segments, radius, y), b = rimPoint(s + 1, segments, radius, y);
        triangle(m, centre, a, b, up ? Vec3::up() : Vec3::down(), color);
    }
}

// Ear clipping of a simple counter-clockwise polygon; returns index triples.
std::vector<int> triangulate(const std::vector<Vec2>& poly) {
    // Each round cuts off one convex corner whose triangle holds no other vertex. Six points take
    // three cuts and leave a last triangle, four in all.
    std::vector<int> idx(poly.size()), out;
    for (size_t i = 0; i < poly.size(); ++i) idx[i] = static_cast<int>(i);
    // Twice the signed area of o-a-b: positive for a left turn, zero on a straight line.
    auto cross = [](Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    auto inside = [&](Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
        // Points on the edge count as inside, so a corner whose triangle another vertex touches is
        // left for later.
        return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
    };
    size_t guard = 0;
    // Each round removes a point or ends the loop, so the guard is only a second bound.
    while (idx.size() > 3 && guard++ < poly.size() * poly.size()) {
        bool clipped = false;
        for (size_t i = 0; i < idx.size(); ++i) {
            int ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i], ic = idx[(i + 1) % idx.size()];
            Vec2 a = poly[ia], b = poly[ib], c = poly[ic];
            if (cross(a, b, c) <= 0) continue;  // reflex corner
            bool empty = true;
            for (int j : idx)
                if (j != ia && j != ib && j != ic && inside(poly[j], a, b, c)) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            out.insert(out.end(), {ia, ib, ic});
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
            // The scan starts over, as the cut changed the angles at both neighbours.
            break;
        }
        if (!clipped) break;  // not a simple polygon: keep what was found
    }
    if (idx.size() == 3) out.insert(out.end(), {idx[0], idx[1], idx[2]});
    return out;
}

float signedArea(const std::vector<Vec2>& poly) {
    float a = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        Vec2 p = poly[i], q = poly[(i + 1) % poly.size()];
        // The unit square (0,0) (1,0) (1,1) (0,1) adds 0 + 1 + 1 + 0 = 2, halved to an area of 1;
        // in reverse order it gives -1.
        a += p.x * q.y - q.x * p.y;
    }
    return a * 0.5f;
}

}  // namespace

void MeshData::append(const MeshData& other, const Mat4& t, Color tint) {
    // Normals go through the inverse transpose; a mirroring transform flips the winding back.
    Mat4 inv = t.inverse();
    auto normalOf = [&](Vec3 n) {
        // The indices run across the inverse the other way round, which transposes it. A scale of
        // (2, 1, 1) halves a normal's x before normalizing, so normals stay perpendicular to the
        // stretched faces.
        return Vec3{inv.m[0][0] * n.x + inv.m[0][1] * n.y + inv.m[0][2] * n.z,
                    inv.m[1][0] * n.x + inv.m[1][1] * n.y + inv.m[1][2] * n.z,
                    inv.m[2][0] * n.x + inv.m[2][1] * n.y + inv.m[2][2] * n.z}
            .normalized();
    };
    Vec3 cx{t.m[0][0], t.m[0][1], t.m[0][2]}, cy{t.m[1][0], t.m[1][1], t.m[1][2]},
        cz{t.m[2][0], t.m[2][1], t.m[2][2]};
    // The sign of the determinant: a scale of (-1, 1, 1) gives -1 and mirrors, while (-1, -1, 1)
    // gives 1 and is a mere rotation.
    bool mirrored = Vec3::dot(Vec3::cross(cx, cy), cz) < 0;
    // Read before the new vertices go in: with 24 present, the part's index 2 becomes 26.
    auto base = static_cast<uint32_t>(positions.size());
    for (size_t i = 0; i < other.positions.size(); ++i) {
        positions.push_back(t.transformPoint(other.positions[i]));
        // Missing normals and colours are filled in, so all three arrays grow by the same count.
        normals.push_back(i < other.normals.size() ? normalOf(other.normals[i]) : Vec3::up());
        colors.push_back((i < other.colors.size() ? other.colors[i] : Color::white()) * tint);
    }
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        uint32_t a = other.indices[i], b = other.indices[i + 1], c = other.indices[i + 2];
        if (mirrored) std::swap(b, c);
        indices.insert(indices.end(), {base + a, base + b, base + c});
    }
}

void MeshData::bounds(Vec3& min, Vec3& max) const {
    if (positions.empty()) {
        // An empty mesh gets a box of no size at the origin, so callers need no case of their own.
        min = max = Vec3::zero();
        return;
    }
    min = max = positions.front();
    for (Vec3 p : positions) min = Vec3::min(min, p), max = Vec3::max(max, p);
}

namespace meshkit {

MeshData box(Vec3 size, Color color) {
    MeshData m;
    Vec3 h = size * 0.5f;
    // Each face: the axis it faces and two in-plane axes.
    for (int axis = 0; axis < 3; ++axis)
        for (float s : {-1.0f, 1.0f}) {
            // For axis 0 and s = 1, n is +x, u is y and v is z, and the face's centre is (h.x, 0,
            // 0).
            Vec3 n{}, u{}, v{};
            n[axis] = s;
            u[(axis + 1) % 3] = 1;
            v[(axis + 2) % 3] = 1;
            Vec3 c = Vec3::scale(n, h);
            Vec3 du = Vec3::scale(u, h), dv = Vec3::scale(v, h);
            quad(m, c - du - dv, c + du - dv, c + du + dv, c - du + dv, n, color);
        }
    return m;
}

// Lays a grid over each face of the box and moves its points onto the rounded surface.
// Neighbouring faces have the same points along their common edge, so they still meet after
// rounding.
MeshData roundedBox(Vec3 size, float radius, Color color, int segments) {
    Vec3 h = size * 0.5f;
    // A radius beyond the smallest half size would turn the inner box used below inside out.
    float r = mathf::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
    if (r <= 1e-5f || segments < 1) return box(size, color);
    // Limits each face to 17 * 17 = 289 quads.
    segments = std::min(segments, 8);
    // Grid coordinates along an axis: the rounded band at each end plus one flat span in between.
    auto coords = [&](float half) {
        std::vector<float> c;
        // For half = 1, r = 0.5 and 2 segments the two loops give -1, -0.75, -0.5 and 0.5, 0.75,
        // 1. When r equals half, the middle span has no width and its triangles are dropped.
        for (int i = 0; i <= segments; ++i) c.push_back(-half + r * i / segments);
        for (int i = 0; i <= segments; ++i) c.push_back(half - r + r * i / segments);
        return c;
    };
    // A point of the cube's surface moved onto the rounded surface.
    auto round = [&](Vec3 p) {
        // The nearest point of the box shrunk by r; p ends up at distance r from it. With h = 1
        // and r = 0.5 the corner (1, 1, 1) has inner (0.5, 0.5, 0.5) and moves to about 0.79 on
        // each axis, while points on the flat part stay put.
        Vec3 inner{mathf::clamp(p.x, -(h.x - r), h.x - r), mathf::clamp(p.y, -(h.y - r), h.y - r),
                   mathf::clamp(p.z, -(h.z - r), h.z - r)};
        Vec3 d = p - inner;
        return d.sqrLength() < 1e-12f ? p : inner + d.normalized() * r;
    };
    MeshData m;
    for (int axis = 0; axis < 3; ++axis)
        for (float s : {-1.0f, 1.0f}) {
            int ua = (axis + 1) % 3, va = (axis + 2) % 3;
            std::vector<float> cu = coords(h[ua]), cv = coords(h[va]);
            auto at = [&](size_t i, size_t j) {
                Vec3 p{};
                p[axis] = s * h[axis];
                p[ua] = cu[i];
                p[va] = cv[j];
                return round(p);
            };
            for (size_t i = 0; i + 1 < cu.size(); ++i)
                for (size_t j = 0; j + 1 < cv.size(); ++j) {
                    Vec3 a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
                    convexQuad(m, a, b, c, d, color);
                }
        }
    return m;
}

MeshData cylinder(float radius, float height, Color color, int segments) {
    // Fewer than three sides would enclose no volume.
    segments = std::max(segments, 3);
    MeshData m;
    float y0 = -height * 0.5f, y1 = height * 0.5f;
    for (int s = 0; s < segments; ++s) {
        Vec3 e0 = rimPoint(s, segments, radius, 0), e1 = rimPoint(s + 1, segments, radius, 0);
        Vec3 a = e0 + Vec3{0, y0, 0}, b = e1 + Vec3{0, y0, 0}, c = e1 + Vec3{0, y1, 0},
             d = e0 + Vec3{0, y1, 0};
        quad(m, a, b, c, d, (e0 + e1) * 0.5f, color);
    }
    disc(m, radius, y1, segments, true, color);
    disc(m, radius, y0, segments, false, color);
    return m;
}

MeshData cone(float radius, float height, Color color, int segments) {
    segments = std::max(segments, 3);
    MeshData m;
    float y0 = -height * 0.5f;
    Vec3 tip{0, height * 0.5f, 0};
    for (int s = 0; s < segments; ++s) {
        Vec3 a = rimPoint(s, segments, radius, y0), b = rimPoint(s + 1, segments, radius, y0);
        Vec3 mid = (a + b) * 0.5f;
        // The slope also leans upward, but a horizontal direction is enough to tell outside from
        // inside.
        triangle(m, a, b, tip, Vec3{mid.x, 0, mid.z}, color);
    }
    disc(m, radius, y0, segments, false, color);
    return m;
}

MeshData sphere(float radius, Color color, int rings, int segments) {
    // Two rings are the fewest that leave a row of points between the poles.
    rings = std::max(rings, 2);
    segments = std::max(segments, 3);
    MeshData m;
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            Vec3 a = spherePoint(r, rings, s, segments) * radius,
                 b = spherePoint(r, rings, s + 1, segments) * radius;
            Vec3 c = spherePoint(r + 1, rings, s + 1, segments) * radius,
                 d = spherePoint(r + 1, rings, s, segments) * radius;
            // In the first row a and b are both the pole, so one triangle of each quad drops out.
            convexQuad(m, a, b, c, d, color);
        }
    return m;
}

MeshData capsule(float radius, float height, Color color, int rings, int segments) {
    rings = std::max(rings, 1);
    segments = std::max(segments, 3);
    // The height includes both caps: radius 0.5 and height 2 give 0.5. A height below twice the
    // radius gives 0, and the shape is a sphere.
    float half = std::max(height * 0.5f - radius, 0.0f);  // half the straight middle
    // Rows: the upper hemisphere (rings bands), then the lower one, each shifted off the middle.
    auto point = [&](int row, int s) {
        int rr = row <= rings ? row : row - 1;  // row rings and rings + 1 are both the equator
        Vec3 p = spherePoint(rr, 2 * rings, s, segments) * radius;
        p.y += row <= rings ? half : -half;
        return p;
    };
    MeshData m;
    // One band more than the sphere has: the one at row == rings joins the two equators and forms
    // the straight wall. With half at 0 it has no area and is dropped.
    for (int row = 0; row <= 2 * rings; ++row)
        for (int s = 0; s < segments; ++s) {
            Vec3 a = point(row, s), b = point(row, s + 1), c = point(row + 1, s + 1), d = point(row + 1, s);
            convexQuad(m, a, b, c, d, color);
        }
    return m;
}

MeshData wedge(Vec3 size, Color color) {
    MeshData m;
    Vec3 h = size * 0.5f;
    Vec3 bl{-h.x, -h.y, -h.z}, br{h.x, -h.y, -h.z}, fl{-h.x, -h.y, h.z}, fr{h.x, -h.y, h.z};
    Vec3 tl{-h.x, h.y, -h.z}, tr{h.x, h.y, -h.z};
    quad(m, bl, br, fr, fl, Vec3::down(), color);             // bottom
    quad(m, bl, br, tr, tl, Vec3::back(), color);             // back, full height
    // The slope runs down along (0, -size.y, size.z), and its dot product with this direction is
    // 0, so this is its normal.
    quad(m, tl, tr, fr, fl, Vec3{0, size.z, size.y}, color);  // slope
    triangle(m, bl, tl, fl, Vec3::left(), color);             // sides
    triangle(m, br, tr, fr, Vec3::right(), color);
    return m;
}

MeshData extrude(const std::vector<Vec2>& outline, float depth, Color color) {
    MeshData m;
    if (outline.size() < 3) return m;
    std::vector<Vec2> poly = outline;
    // Both triangulate() and the side directions below count on counter-clockwise order.
    if (signedArea(poly) < 0) std::reverse(poly.begin(), poly.end());  // accept either winding
    float z0 = -depth * 0.5f, z1 = depth * 0.5f;
    std::vector<int> tris = triangulate(poly);
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        Vec2 a = poly[tris[i]], b = poly[tris[i + 1]], c = poly[tris[i + 2]];
        // The same triangles serve both ends; triangle() winds them to suit each side.
        triangle(m, {a.x, a.y, z0}, {b.x, b.y, z0}, {c.x, c.y, z0}, Vec3::back(), color);
        triangle(m, {a.x, a.y, z1}, {b.x, b.y, z1}, {c.x, c.y, z1}, Vec3::forward(), color);
    }
    for (size_t i = 0; i < poly.size(); ++i) {
        Vec2 p = poly[i], q = poly[(i + 1) % poly.size()];
        // The bottom edge (0,0) to (1,0) of a square gives (0, -1, 0), which points away from it.
        Vec3 out{q.y - p.y, p.x - q.x, 0};  // right of the edge of a counter-clockwise outline
        quad(m, {p.x, p.y, z0}, {q.x, q.y, z0}, {q.x, q.y, z1}, {p.x, p.y, z1}, out, color);
    }
    return m;
}

std::vector<MeshData> tiles(const MeshData& m, float cell) {
    Vec3 lo, hi;
    m.bounds(lo, hi);
    // `cell` must be above zero. A width of 10 with cells of 4 gives ceil(2.5) = 3 columns; a mesh
    // without width still gets one.
    const int across = std::max(1, static_cast<int>(std::ceil((hi.x - lo.x) / cell)));
    const int down = std::max(1, static_cast<int>(std::ceil((hi.z - lo.z) / cell)));
    std::vector<MeshData> grid(static_cast<size_t>(across) * down);
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const uint32_t corner[3] = {m.indices[i], m.indices[i + 1], m.indices[i + 2]};
        Vec3 c = (m.positions[corner[0]] + m.positions[corner[1]] + m.positions[corner[2]]) * (1.0f / 3);
        // A triangle goes whole to the cell of its centroid, so tiles may overlap their borders.
        // The clamp takes in the far edge: at width 8 and cell 4, an offset of 8 gives 2 and is
        // held to 1.
        int x = std::clamp(static_cast<int>((c.x - lo.x) / cell), 0, across - 1);
        int z = std::clamp(static_cast<int>((c.z - lo.z) / cell), 0, down - 1);
        MeshData& tile = grid[static_cast<size_t>(z) * across + x];
        for (uint32_t v : corner) {
            tile.indices.push_back(static_cast<uint32_t>(tile.positions.size()));
            tile.positions.push_back(m.positions[v]);
            tile.normals.push_back(m.normals[v]);
            tile.colors.push_back(m.colors[v]);
        }
    }
    // With the empty cells gone, a tile's place in the result no longer tells its cell, and an
    // empty mesh yields no tiles.
    std::erase_if(grid, [](const MeshData& t) { return t.indices.empty(); });
    return grid;
}

Builder& Builder::add(const MeshData& part, Vec3 position, Quat rotation, Vec3 scale, Color tint) {
    // The part is copied in, so it can be added again elsewhere; a mirroring scale works too,
    // since append() corrects the winding.
    data_.append(part, Mat4::trs(position, rotation, scale), tint);
    return *this;
}

}  // namespace meshkit
}  // namespace rexo
