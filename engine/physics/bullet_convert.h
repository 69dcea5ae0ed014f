#pragma once
// Conversions between our math types and Bullet's. Internal to the physics module.
#include <LinearMath/btTransform.h>

#include "engine/math/quat.h"

namespace rexo::bt {

inline btVector3 vec(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 vec(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
inline btQuaternion quat(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quat quat(const btQuaternion& q) {
    return {static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()),
            static_cast<float>(q.w())};
}
inline btTransform pose(Vec3 p, Quat q) {
    return btTransform(quat(q), vec(p));
}

}  // namespace rexo::bt
