#pragma once
// Column-major 4x4 matrix (m[column][row]), as OpenGL expects.
#include "engine/math/quat.h"

namespace rexo {

struct Mat4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Mat4 identity() { return {}; }
    static Mat4 translation(Vec3 t);
    static Mat4 scaling(Vec3 s);
    static Mat4 rotation(Quat q);
    static Mat4 trs(Vec3 t, Quat r, Vec3 s);
    // Perspective projection for a view space in which the camera looks along +z (fov in degrees).
    static Mat4 perspective(float fovYDegrees, float aspect, float nearZ, float farZ);
    static Mat4 orthographic(float halfHeight, float aspect, float nearZ, float farZ);

    Mat4 operator*(const Mat4& o) const;
    Vec3 transformPoint(Vec3 p) const;
    Vec3 transformDirection(Vec3 d) const;
    // Full projective transform: returns xyz / w.
    Vec3 project(Vec3 p, float* wOut = nullptr) const;
    Mat4 inverse() const;
    const float* data() const { return &m[0][0]; }
};

}  // namespace rexo
