/*
 * Keeps the layer matrix as one 32-bit row per layer, with both halves in step.
 */
#include "engine/physics/collision_layers.h"

namespace rexo {
namespace {

// Guards both the row index and the shift in layerBit(), which is undefined from 32 up.
bool valid(int layer) {
    return layer >= 0 && layer < CollisionLayers::kCount;
}

}  // namespace

bool CollisionLayers::collides(int a, int b) const {
    return valid(a) && valid(b) && (rows_[a] & layerBit(b));
}

void CollisionLayers::setCollides(int a, int b, bool on) {
    if (!valid(a) || !valid(b)) return;
    // Turning off (3, 5) clears bit 5 in row 3 and bit 3 in row 5.
    if (on) {
        rows_[a] |= layerBit(b);
        rows_[b] |= layerBit(a);
    } else {
        rows_[a] &= ~layerBit(b);
        rows_[b] &= ~layerBit(a);
    }
    ++version_;
}

LayerMask CollisionLayers::mask(int layer) const {
    return valid(layer) ? rows_[layer] : 0;
}

}  // namespace rexo
