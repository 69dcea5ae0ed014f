#include "engine/render/mesh_box.h"

#include <cmath>

namespace rexo {
namespace {

// Colours summed by area, and their total weight.
struct Average {
    Color sum{0, 0, 0, 0};
    float weight = 0;
    void add(Color c, float w) {
        sum = {sum.r + c.r * w, sum.g + c.g * w, sum.b + c.b * w, sum.a + c.a * w}, weight += w;
    }
    Color or_(Color fallback) const { return weight > 0 ? sum * (1 / weight) : fallback; }
};

}  // namespace

MeshData boundsBox(const MeshData& detailed) {
    Average sides, tops, all;
    Vec3 facing;  // area seen along each axis, both ways summed
    const auto& p = detailed.positions;
    for (size_t i = 0; i + 2 < detailed.indices.size(); i += 3) {
        uint32_t a = detailed.indices[i], b = detailed.indices[i + 1], c = detailed.indices[i + 2];
        Vec3 n = Vec3::cross(p[b] - p[a], p[c] - p[a]);
        float area = n.length() * 0.5f;
        if (area <= 0) continue;
        Color colour = detailed.colors[c];  // the provoking vertex carries the face's colour
        float up = n.y / (2 * area);
        all.add(colour, area);
        facing = facing + Vec3{std::fabs(n.x), std::fabs(n.y), std::fabs(n.z)} * 0.5f;
        if (up > 0.6f)
            tops.add(colour, area);
        else if (std::fabs(up) < 0.4f)
            sides.add(colour, area);
    }
    Vec3 lo, hi;
    detailed.bounds(lo, hi);
    Vec3 size = hi - lo;
    // A closed shape that fills its box shows each side face twice (once from each way).
    constexpr float kFilled = 2 * 0.8f;
    if (facing.x < kFilled * size.y * size.z || facing.z < kFilled * size.x * size.y) return {};
    Color side = sides.or_(all.or_(Color::white())), top = tops.or_(side);
    MeshData box = meshkit::box(size, side);
    Vec3 center = (lo + hi) * 0.5f;
    for (size_t v = 0; v < box.positions.size(); ++v) {
        box.positions[v] = box.positions[v] + center;
        if (box.normals[v].y > 0.5f) box.colors[v] = top;
    }
    return box;
}

}  // namespace rexo
