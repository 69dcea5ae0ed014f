#pragma once
// Ground discs (props, units) binned in square cells, so that asking whether a disc would overlap any other
// looks at the few cells around it instead of every disc placed so far.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/vec.h"

namespace game {

class DiscGrid {
  public:
    static constexpr float kCell = 8.0f;

    void add(rexo::Vec3 p, float r) {
        cells_[key(cell(p.x), cell(p.z))].push_back({p.x, p.z, r});
        largest_ = std::max(largest_, r);
    }

    // True when a disc of radius r at p would overlap a disc already added (touching does not count).
    bool overlaps(rexo::Vec3 p, float r) const {
        float reach = r + largest_;
        int i0 = cell(p.x - reach), i1 = cell(p.x + reach), j0 = cell(p.z - reach), j1 = cell(p.z + reach);
        for (int i = i0; i <= i1; ++i)
            for (int j = j0; j <= j1; ++j) {
                auto it = cells_.find(key(i, j));
                if (it == cells_.end()) continue;
                for (const Disc& d : it->second) {
                    float dx = d.x - p.x, dz = d.z - p.z, sum = d.r + r;
                    if (dx * dx + dz * dz < sum * sum) return true;
                }
            }
        return false;
    }

  private:
    struct Disc {
        float x, z, r;
    };
    static int cell(float v) { return static_cast<int>(std::floor(v / kCell)); }
    static int64_t key(int i, int j) { return (static_cast<int64_t>(i) << 32) ^ static_cast<uint32_t>(j); }

    std::unordered_map<int64_t, std::vector<Disc>> cells_;
    float largest_ = 0;
};

}  // namespace game
