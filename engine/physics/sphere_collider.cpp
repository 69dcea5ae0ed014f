/*
 * Builds a Bullet sphere from the stored radius and the largest scale axis: radius 0.5 at scale
 * (1, 3, 2) gives 1.5.
 */
#include "engine/physics/sphere_collider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace rexo {

void SphereCollider::setRadius(float r) {
    radius_ = r;
    shapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::makeShape(Vec3 scale) const {
    float s = std::fmax(scale.x, std::fmax(scale.y, scale.z));
    return std::make_unique<btSphereShape>(radius_ * s);
}

}  // namespace rexo
