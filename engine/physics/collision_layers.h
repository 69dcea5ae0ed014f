#pragma once
// The layer collision matrix of a World: which of the 32 object layers meet which. Get it with
// world.subsystem<CollisionLayers>(); its physics world picks up changes at its next step. Ray casts filter
// with a LayerMask, one bit per layer.
#include <array>
#include <cstdint>

#include "engine/core/subsystem.h"

namespace rexo {

using LayerMask = uint32_t;
constexpr LayerMask kAllLayers = 0xffffffffu;
constexpr LayerMask layerBit(int layer) {
    return 1u << layer;
}

class CollisionLayers : public Subsystem {
  public:
    static constexpr int kCount = 32;

    // Every layer meets every layer.
    explicit CollisionLayers(World&) { rows_.fill(kAllLayers); }

    bool collides(int a, int b) const;
    // Symmetric: setting (a, b) also sets (b, a).
    void setCollides(int a, int b, bool on);
    void ignore(int a, int b) { setCollides(a, b, false); }
    // The layers that meet the given one.
    LayerMask mask(int layer) const;
    // Changes with every edit, so that the physics world can refresh its filters.
    uint64_t version() const { return version_; }

  private:
    std::array<LayerMask, kCount> rows_;
    uint64_t version_ = 1;
};

}  // namespace rexo
