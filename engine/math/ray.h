#pragma once
// A half-line: origin plus a unit direction.
#include "engine/math/vec.h"

namespace rexo {

struct Ray {
    Vec3 origin;
    Vec3 direction;
    Vec3 point(float distance) const { return origin + direction * distance; }
};

}  // namespace rexo
