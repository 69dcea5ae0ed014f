#pragma once
// The layer collision matrix: which of the 32 object layers meet which. It is global (like a project
// setting); every physics world picks up changes at its next step. Ray casts filter with a LayerMask,
// one bit per layer.
#include <cstdint>

namespace rexo {

using LayerMask = uint32_t;
constexpr LayerMask kAllLayers = 0xffffffffu;
constexpr LayerMask layerBit(int layer) {
    return 1u << layer;
}

class CollisionLayers {
  public:
    static constexpr int kCount = 32;

    static bool collides(int a, int b);
    // Symmetric: setting (a, b) also sets (b, a).
    static void setCollides(int a, int b, bool on);
    static void ignore(int a, int b) { setCollides(a, b, false); }
    // The layers that meet the given one.
    static LayerMask mask(int layer);
    // Every layer meets every layer again.
    static void reset();
    // Changes with every edit, so that worlds can refresh their filters.
    static uint64_t version();
};

}  // namespace rexo
