#include "engine/physics/collision_layers.h"

#include <array>

namespace rexo {
namespace {

struct Matrix {
    std::array<LayerMask, CollisionLayers::kCount> rows;
    uint64_t version = 1;
    Matrix() { rows.fill(kAllLayers); }
};

Matrix& matrix() {
    static Matrix m;
    return m;
}

bool valid(int layer) {
    return layer >= 0 && layer < CollisionLayers::kCount;
}

}  // namespace

bool CollisionLayers::collides(int a, int b) {
    return valid(a) && valid(b) && (matrix().rows[a] & layerBit(b));
}

void CollisionLayers::setCollides(int a, int b, bool on) {
    if (!valid(a) || !valid(b)) return;
    Matrix& m = matrix();
    if (on) {
        m.rows[a] |= layerBit(b);
        m.rows[b] |= layerBit(a);
    } else {
        m.rows[a] &= ~layerBit(b);
        m.rows[b] &= ~layerBit(a);
    }
    ++m.version;
}

LayerMask CollisionLayers::mask(int layer) {
    return valid(layer) ? matrix().rows[layer] : 0;
}

void CollisionLayers::reset() {
    matrix().rows.fill(kAllLayers);
    ++matrix().version;
}

uint64_t CollisionLayers::version() {
    return matrix().version;
}

}  // namespace rexo
