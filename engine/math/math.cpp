/*
 * Holds the larger bodies of the vector, quaternion, colour and matrix types. Most rotations are
 * built from angleAxis or from a basis of three axes, and Mat4::rotation gets its columns by
 * turning the axes with a quaternion. Rotation code expects unit quaternions, and several
 * functions normalise their result to keep it so. Quat's interface takes degrees, while
 * Vec3::rotateTowards takes radians. Inputs without a usable direction, or matrices without an
 * inverse, mostly fall back to identity.
 */
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/math/color.h"
#include "engine/math/mat4.h"

namespace rexo {

using mathf::kDeg2Rad;
using mathf::kRad2Deg;

Vec3 Vec3::rotateTowards(Vec3 current, Vec3 target, float maxRadians, float maxMagnitude) {
    float lc = current.length(), lt = target.length();
    // A vector of almost no length has no direction to turn, so it moves in a straight line
    // instead.
    if (lc < 1e-6f || lt < 1e-6f) return moveTowards(current, target, maxMagnitude);
    Vec3 a = current / lc, b = target / lt;
    // Rounding can push the dot product slightly past 1, where acos would return NaN.
    float ang = std::acos(mathf::clamp(dot(a, b), -1.0f, 1.0f));
    float len = mathf::moveTowards(lc, lt, maxMagnitude);
    // Within reach it takes the target direction exactly, so it cannot overshoot.
    if (ang <= maxRadians) return b * len;
    Vec3 axis = cross(a, b);
    // Opposite vectors have no cross product, so any perpendicular axis will do. It comes from up,
    // or from right when a is nearly vertical and up would fail in the same way.
    if (axis.sqrLength() < 1e-12f) axis = std::fabs(a.y) < 0.99f ? cross(a, up()) : cross(a, right());
    Quat q = Quat::angleAxis(maxRadians * kRad2Deg, axis.normalized());
    return (q * a) * len;
}

// Damps each component on its own and updates velocity in place, so the caller must pass the same
// velocity on the next call.
Vec3 Vec3::smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt) {
    return {mathf::smoothDamp(current.x, target.x, velocity.x, smoothTime, dt),
            mathf::smoothDamp(current.y, target.y, velocity.y, smoothTime, dt),
            mathf::smoothDamp(current.z, target.z, velocity.z, smoothTime, dt)};
}

Quat Quat::angleAxis(float degrees, Vec3 axis) {
    Vec3 n = axis.normalized();
    // A quaternion stores half the angle: 90 degrees about +y gives (0, 0.707, 0, 0.707).
    float h = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quat Quat::euler(float x, float y, float z) {
    // The rightmost factor acts first. eulerAngles depends on this exact order.
    return angleAxis(y, Vec3::up()) * angleAxis(x, Vec3::right()) * angleAxis(z, Vec3::forward());
}

// The product applies o first and then this rotation, so (p * q) * v equals p * (q * v). Swapping
// the factors generally changes the result.
Quat Quat::operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Expanded form of q * v * inverse(q), valid only for a unit quaternion. For 90 degrees about +y
// and v = +z, t is (1.414, 0, 0), t * w adds (1, 0, 0) and the last cross product adds (0, 0, -1),
// which leaves +x.
Vec3 Quat::operator*(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = Vec3::cross(u, v) * 2.0f;
    return v + t * w + Vec3::cross(u, t);
}

Quat Quat::normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    // A quaternion of almost no length becomes identity instead of being divided by zero.
    return l < 1e-12f ? Quat{} : Quat{x / l, y / l, z / l, w / l};
}

// Turns three perpendicular unit axes into a quaternion. The branches pick a component that is
// large enough to divide by, and s is four times that component, so the divisions stay accurate.
static Quat fromBasis(Vec3 right, Vec3 up, Vec3 fwd) {
    // Columns are the rotated axes.
    float m00 = right.x, m01 = up.x, m02 = fwd.x;
    float m10 = right.y, m11 = up.y, m12 = fwd.y;
    float m20 = right.z, m21 = up.z, m22 = fwd.z;
    float tr = m00 + m11 + m22;
    Quat q;
    if (tr > 0) {
        // The trace is 4w² - 1. For identity it is 3, so s = 4 and w = 1.
        float s = std::sqrt(tr + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        // Here x dominates. A half turn about x has the diagonal (1, -1, -1), so s = 4 and x = 1.
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.normalized();
    // A forward without length gives identity.
    if (f.sqrLength() < 1e-12f) return {};
    Vec3 r = Vec3::cross(up, f);
    // When forward runs along up, the cross product vanishes and another helper axis is needed:
    // world up, or +z if forward itself is nearly vertical.
    if (r.sqrLength() < 1e-10f) r = Vec3::cross(std::fabs(f.y) < 0.99f ? Vec3::up() : Vec3::forward(), f);
    r = r.normalized();
    // f and r are perpendicular unit vectors, so u needs no normalising.
    Vec3 u = Vec3::cross(f, r);
    return fromBasis(r, u, f);
}

Quat Quat::fromToRotation(Vec3 from, Vec3 to) {
    Vec3 a = from.normalized(), b = to.normalized();
    float d = Vec3::dot(a, b);
    if (d > 0.999999f) return {};
    // For opposite directions both the cross product and 1 + d vanish, so this makes a half turn
    // about any axis perpendicular to a. The second choice serves when a lies along x.
    if (d < -0.999999f) {
        Vec3 axis = Vec3::cross(Vec3::right(), a);
        if (axis.sqrLength() < 1e-6f) axis = Vec3::cross(Vec3::up(), a);
        return angleAxis(180.0f, axis);
    }
    Vec3 c = Vec3::cross(a, b);
    // Normalising (cross, 1 + dot) yields the half-angle quaternion without trigonometry. From +x
    // to +y it is (0, 0, 1, 1), hence (0, 0, 0.707, 0.707), 90 degrees about z. A zero input
    // vector gives identity.
    return Quat{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quat Quat::lerp(Quat a, Quat b, float t) {
    t = mathf::clamp01(t);
    // q and -q are the same rotation; flipping b takes the shorter way round.
    if (dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    // The straight blend cuts inside the unit sphere, so its length must be restored.
    return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
}

Quat Quat::slerp(Quat a, Quat b, float t) {
    t = mathf::clamp01(t);
    float d = dot(a, b);
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // For nearly equal rotations sin(th) approaches zero, and lerp is close enough. The limit is
    // about 3.6 degrees of rotation.
    if (d > 0.9995f) return lerp(a, b, t);
    float th = std::acos(d);
    float s = std::sin(th);
    // The weights give constant turning speed. At t = 0 they are 1 and 0; at t = 0.5 with th = 60
    // degrees both are 0.577.
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .normalized();
}

float Quat::angle(Quat a, Quat b) {
    // The absolute value makes q and -q count as equal. The dot product is the cosine of half the
    // angle, hence the factor 2 below.
    float d = std::fabs(dot(a, b));
    // Differences under about 0.16 degrees read as exactly 0, which rotateTowards tests for.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(std::fmin(d, 1.0f)) * 2.0f * kRad2Deg;
}

Quat Quat::rotateTowards(Quat from, Quat to, float maxDegrees) {
    float a = angle(from, to);
    // Also keeps the division below from dividing by zero.
    if (a == 0.0f) return to;
    // The share of the whole turn becomes t: 30 of 90 degrees gives 1/3.
    return slerp(from, to, std::fmin(1.0f, maxDegrees / a));
}

Vec3 Quat::eulerAngles() const {
    // Rotation matrix entries of R = Ry * Rx * Rz.
    float m02 = 2 * (x * z + w * y), m12 = 2 * (y * z - w * x), m22 = 1 - 2 * (x * x + y * y);
    float m10 = 2 * (x * y + w * z), m11 = 1 - 2 * (x * x + z * z);
    float m00 = 1 - 2 * (y * y + z * z), m20 = 2 * (x * z - w * y);
    // Entry m12 is minus the sine of the pitch; clamping keeps rounding from making asin return
    // NaN.
    float sx = mathf::clamp(-m12, -1.0f, 1.0f);
    float ex = std::asin(sx), ey, ez;
    if (std::fabs(sx) < 0.9999f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // With pitch near ±90 degrees, yaw and roll turn about the same axis and cannot be told
        // apart. Roll is set to 0 and yaw takes the whole turn.
        ey = std::atan2(-m20, m00);
        ez = 0;
    }
    auto wrap = [](float deg) {
        // repeat can round a tiny negative angle up to 360 itself, which becomes 0 here. A pitch
        // of -30 comes back as 330.
        return mathf::repeat(deg, 360.0f) >= 360.0f ? 0.0f : mathf::repeat(deg, 360.0f);
    };
    return {wrap(ex * kRad2Deg), wrap(ey * kRad2Deg), wrap(ez * kRad2Deg)};
}

std::optional<Color> Color::fromHex(std::string_view hex) {
    if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
    // Short three-digit forms are rejected.
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Checking every character first matters because stoi would accept a sign or a space, and
    // would throw when it finds no digits. The cast is needed since isxdigit must not get a
    // negative value.
    for (char c : hex)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    // i counts hex digits, so "FF8000" gives 1, 0.502 and 0.
    auto byte = [&](size_t i) {
        return static_cast<float>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)) / 255.0f;
    };
    return Color{byte(0), byte(2), byte(4), hex.size() == 8 ? byte(6) : 1.0f};
}

Mat4 Mat4::translation(Vec3 t) {
    Mat4 r;
    // The first index is the column, so the offset fills column 3.
    r.m[3][0] = t.x;
    r.m[3][1] = t.y;
    r.m[3][2] = t.z;
    return r;
}

Mat4 Mat4::scaling(Vec3 s) {
    Mat4 r;
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
}

Mat4 Mat4::rotation(Quat q) {
    Mat4 r;
    // The columns are where the rotation sends the x, y and z axes.
    Vec3 cx = q * Vec3::right(), cy = q * Vec3::up(), cz = q * Vec3::forward();
    r.m[0][0] = cx.x, r.m[0][1] = cx.y, r.m[0][2] = cx.z;
    r.m[1][0] = cy.x, r.m[1][1] = cy.y, r.m[1][2] = cy.z;
    r.m[2][0] = cz.x, r.m[2][1] = cz.y, r.m[2][2] = cz.z;
    return r;
}

// Equals translation * rotation * scaling without the two products. Scaling whole columns
// stretches along the object's own axes, before it is turned.
Mat4 Mat4::trs(Vec3 t, Quat q, Vec3 s) {
    Mat4 r = rotation(q);
    for (int i = 0; i < 3; ++i) {
        r.m[0][i] *= s.x;
        r.m[1][i] *= s.y;
        r.m[2][i] *= s.z;
    }
    r.m[3][0] = t.x, r.m[3][1] = t.y, r.m[3][2] = t.z;
    return r;
}

Mat4 Mat4::perspective(float fovY, float aspect, float n, float f) {
    Mat4 r;
    // At 90 degrees this is 1, so a point with y = z lands on the top edge of the view.
    float t = 1.0f / std::tan(fovY * kDeg2Rad * 0.5f);
    r.m[0][0] = t / aspect;
    r.m[1][1] = t;
    // View space looks along +z; map z in [n, f] to NDC [-1, 1].
    r.m[2][2] = (f + n) / (f - n);
    // Sets w to the view depth z, which project divides by. With n = 1 and f = 3, z = 1 gives (2 -
    // 3) / 1 = -1 and z = 3 gives (6 - 3) / 3 = 1.
    r.m[2][3] = 1.0f;
    r.m[3][2] = -2.0f * f * n / (f - n);
    // The matrix starts as identity, so this 1 must be cleared.
    r.m[3][3] = 0.0f;
    return r;
}

// The last row stays that of identity, so w is 1 and depth maps linearly: with n = 1 and f = 3, z
// becomes z - 2.
Mat4 Mat4::orthographic(float halfHeight, float aspect, float n, float f) {
    Mat4 r;
    r.m[0][0] = 1.0f / (halfHeight * aspect);
    r.m[1][1] = 1.0f / halfHeight;
    r.m[2][2] = 2.0f / (f - n);
    r.m[3][2] = -(f + n) / (f - n);
    return r;
}

// The product applies o first and then this matrix.
Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int rr = 0; rr < 4; ++rr) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += m[k][rr] * o.m[c][k];
            r.m[c][rr] = s;
        }
    return r;
}

// Ignores the last row, which suits translation, rotation and scale; a perspective matrix needs
// project.
Vec3 Mat4::transformPoint(Vec3 p) const {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
            m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

// Leaves out the translation. Scale still applies, so a unit direction may not stay unit.
Vec3 Mat4::transformDirection(Vec3 d) const {
    return {m[0][0] * d.x + m[1][0] * d.y + m[2][0] * d.z, m[0][1] * d.x + m[1][1] * d.y + m[2][1] * d.z,
            m[0][2] * d.x + m[1][2] * d.y + m[2][2] * d.z};
}

Vec3 Mat4::project(Vec3 p, float* wOut) const {
    Vec3 v = transformPoint(p);
    float w = m[0][3] * p.x + m[1][3] * p.y + m[2][3] * p.z + m[3][3];
    // Set before the zero check, so the caller gets w even if no division takes place.
    if (wOut) *wOut = w;
    // A point with w near zero comes back undivided.
    return std::fabs(w) > 1e-12f ? v / w : v;
}

// Inverts through cofactors over the 16 values as a flat array. The formula holds for row or
// column order alike, since transposing and inverting can be swapped.
Mat4 Mat4::inverse() const {
    const float* a = data();
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Expands along the first four values, reusing cofactors computed above.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Mat4 r;
    // A nearly singular matrix gives identity. The limit is absolute: a uniform scale of 1e-7 has
    // determinant 1e-21 and already falls under it.
    if (std::fabs(det) < 1e-20f) return r;
    float* out = &r.m[0][0];
    for (int i = 0; i < 16; ++i) out[i] = inv[i] / det;
    return r;
}

}  // namespace rexo
