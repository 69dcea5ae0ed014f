#pragma once
// Unit quaternions. Positive rotation about +y turns +z towards +x. Euler angles (x, y, z) in degrees compose
// as roll z first, then pitch x, then yaw y, all about world axes: q = yaw(y) * pitch(x) * roll(z).
#include <ostream>

#include "engine/math/vec.h"

namespace rexo {

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quat identity() { return {}; }
    static Quat angleAxis(float degrees, Vec3 axis);
    static Quat euler(float x, float y, float z);
    static Quat euler(Vec3 e) { return euler(e.x, e.y, e.z); }
    // +z of the result points along forward; up is kept as close as possible.
    static Quat lookRotation(Vec3 forward, Vec3 up = Vec3::up());
    static Quat fromToRotation(Vec3 from, Vec3 to);
    static Quat slerp(Quat a, Quat b, float t);
    static Quat lerp(Quat a, Quat b, float t);
    static Quat rotateTowards(Quat from, Quat to, float maxDegrees);
    static float angle(Quat a, Quat b);
    static float dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    Quat operator*(Quat o) const;
    Vec3 operator*(Vec3 v) const;
    Quat inverse() const { return {-x, -y, -z, w}; }
    Quat normalized() const;
    // Euler angles in 0..360, the inverse of euler().
    Vec3 eulerAngles() const;
    bool operator==(const Quat&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, Quat q) {
    return os << "Quat(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}

}  // namespace rexo
