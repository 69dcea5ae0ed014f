#include "engine/render/mesh_detail.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>
#include <unordered_map>

namespace rexo {
namespace {

// Triangles joined into parts through the corners they share (by position: flat-shaded triangles have
// vertices of their own).
class Parts {
  public:
    explicit Parts(const MeshData& m) : parent_(m.indices.size() / 3) {
        std::iota(parent_.begin(), parent_.end(), size_t{0});
        std::unordered_map<Key, size_t, KeyHash> firstAt;  // a corner's position -> the first triangle there
        for (size_t t = 0; t < parent_.size(); ++t)
            for (int k = 0; k < 3; ++k) {
                auto [it, added] = firstAt.try_emplace(key(m.positions[m.indices[t * 3 + k]]), t);
                if (!added) join(t, it->second);
            }
    }
    size_t of(size_t triangle) {
        while (parent_[triangle] != triangle) triangle = parent_[triangle] = parent_[parent_[triangle]];
        return triangle;
    }

  private:
    using Key = std::array<uint32_t, 3>;
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return (size_t{k[0]} * 0x9E3779B97F4A7C15ull) ^ (size_t{k[1]} * 0xC2B2AE3D27D4EB4Full) ^ k[2];
        }
    };
    static Key key(Vec3 p) {
        Key k;
        std::memcpy(k.data(), &p, sizeof k);
        return k;
    }
    void join(size_t a, size_t b) { parent_[of(a)] = of(b); }
    std::vector<size_t> parent_;
};

}  // namespace

MeshData withoutThinParts(const MeshData& detailed) {
    const auto& p = detailed.positions;
    const size_t triangles = detailed.indices.size() / 3;
    auto corner = [&](size_t t, int k) { return p[detailed.indices[t * 3 + k]]; };
    Parts parts(detailed);
    std::unordered_map<size_t, std::pair<Vec3, Vec3>> boxes;  // part -> min, max
    for (size_t t = 0; t < triangles; ++t) {
        auto [it, added] = boxes.try_emplace(parts.of(t), corner(t, 0), corner(t, 0));
        for (int k = 0; k < 3; ++k) {
            it->second.first = Vec3::min(it->second.first, corner(t, k));
            it->second.second = Vec3::max(it->second.second, corner(t, k));
        }
    }
    auto isSlab = [](const std::pair<Vec3, Vec3>& box) {
        Vec3 size = box.second - box.first;
        return std::min({size.x, size.y, size.z}) < kThinPart;
    };
    std::vector<std::pair<Vec3, Vec3>> bulky;
    for (const auto& [part, box] : boxes)
        if (!isSlab(box)) bulky.push_back(box);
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
        float longest = std::max({(b - a).length(), (c - b).length(), (a - c).length()});
        area += twiceArea;
        if (isSlab(boxes[parts.of(t)]) &&
            (longest <= 0 || twiceArea / longest < kThinPart || sunk((a + b + c) * (1.0f / 3))))
            continue;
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
