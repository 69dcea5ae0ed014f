#include "engine/render/mesh_detail.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>

namespace rexo {
namespace {

// Triangles joined into parts through the corners they share (by position: flat-shaded triangles have
// vertices of their own). Corners are sorted by position, so that equal ones lie side by side.
class Parts {
  public:
    explicit Parts(const MeshData& m) : parent_(m.indices.size() / 3) {
        std::iota(parent_.begin(), parent_.end(), uint32_t{0});
        std::vector<std::pair<Key, uint32_t>> corners;  // position, triangle
        corners.reserve(parent_.size() * 3);
        for (uint32_t t = 0; t < parent_.size(); ++t)
            for (int k = 0; k < 3; ++k) corners.emplace_back(key(m.positions[m.indices[t * 3 + k]]), t);
        std::sort(corners.begin(), corners.end());
        for (size_t i = 1; i < corners.size(); ++i)
            if (corners[i].first == corners[i - 1].first) join(corners[i].second, corners[i - 1].second);
    }
    uint32_t of(uint32_t triangle) {
        while (parent_[triangle] != triangle) triangle = parent_[triangle] = parent_[parent_[triangle]];
        return triangle;
    }

  private:
    using Key = std::array<uint32_t, 3>;
    static Key key(Vec3 p) {
        Key k;
        std::memcpy(k.data(), &p, sizeof k);
        return k;
    }
    void join(uint32_t a, uint32_t b) { parent_[of(a)] = of(b); }
    std::vector<uint32_t> parent_;
};

bool thin(Vec3 a, Vec3 b, Vec3 c) {
    float twiceArea = Vec3::cross(b - a, c - a).length();
    float longest = std::max({(b - a).length(), (c - b).length(), (a - c).length()});
    return longest <= 0 || twiceArea / longest < kThinPart;
}

}  // namespace

MeshData withoutThinParts(const MeshData& detailed) {
    const auto& p = detailed.positions;
    const size_t triangles = detailed.indices.size() / 3;
    auto corner = [&](size_t t, int k) { return p[detailed.indices[t * 3 + k]]; };
    // Thin triangles are most of what goes: a mesh with fewer than half of them gains too little, and most
    // meshes end here, cheaply.
    size_t thinOnes = 0;
    for (size_t t = 0; t < triangles; ++t) thinOnes += thin(corner(t, 0), corner(t, 1), corner(t, 2));
    if (thinOnes * 2 < triangles) return {};
    Parts parts(detailed);
    constexpr float kFar = 3.4e38f;
    std::vector<std::pair<Vec3, Vec3>> boxes(triangles, {Vec3{kFar, kFar, kFar}, Vec3{-kFar, -kFar, -kFar}});
    for (uint32_t t = 0; t < triangles; ++t) {
        auto& box = boxes[parts.of(t)];  // indexed by the part's root triangle
        for (int k = 0; k < 3; ++k)
            box.first = Vec3::min(box.first, corner(t, k)), box.second = Vec3::max(box.second, corner(t, k));
    }
    auto isSlab = [](const std::pair<Vec3, Vec3>& box) {
        Vec3 size = box.second - box.first;
        return std::min({size.x, size.y, size.z}) < kThinPart;
    };
    std::vector<std::pair<Vec3, Vec3>> bulky;
    for (uint32_t t = 0; t < triangles; ++t)
        if (parts.of(t) == t && !isSlab(boxes[t])) bulky.push_back(boxes[t]);
    // A face sunk into a bulky part (a pane's back against its wall) is never seen.
    auto sunk = [&](Vec3 p) {
        constexpr float kInside = 1e-3f;
        return std::any_of(bulky.begin(), bulky.end(), [&](const std::pair<Vec3, Vec3>& b) {
            return p.x > b.first.x + kInside && p.y > b.first.y + kInside && p.z > b.first.z + kInside &&
                   p.x < b.second.x - kInside && p.y < b.second.y - kInside && p.z < b.second.z - kInside;
        });
    };
    MeshData kept;
    float area = 0, keptArea = 0;
    for (size_t t = 0; t < triangles; ++t) {
        Vec3 a = corner(t, 0), b = corner(t, 1), c = corner(t, 2);
        float twiceArea = Vec3::cross(b - a, c - a).length();
        area += twiceArea;
        if (isSlab(boxes[parts.of(t)]) && (thin(a, b, c) || sunk((a + b + c) * (1.0f / 3)))) continue;
        keptArea += twiceArea;
        for (int k = 0; k < 3; ++k) {
            uint32_t v = detailed.indices[t * 3 + k];
            kept.indices.push_back(static_cast<uint32_t>(kept.positions.size()));
            kept.positions.push_back(p[v]);
            kept.normals.push_back(detailed.normals[v]);
            kept.colors.push_back(detailed.colors[v]);
        }
    }
    constexpr float kKeptSurface = 0.8f;
    if (kept.indices.size() * 2 > detailed.indices.size() || keptArea < kKeptSurface * area) return {};
    return kept;
}

}  // namespace rexo
