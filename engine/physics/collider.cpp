/*
 * Passes changes of a collider on to the physics world it is registered with. While physics_ is
 * null a setter only stores its value.
 */
#include "engine/physics/collider.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/core/world.h"
#include "engine/physics/physics_world.h"

namespace rexo {

Collider::Collider() = default;
// Defined here, where the Bullet types held by unique_ptr are complete; the header only declares
// them.
Collider::~Collider() = default;

void Collider::setTrigger(bool on) {
    if (trigger_ == on) return;
    trigger_ = on;
    if (physics_) physics_->colliderChanged(*this, true);
}

void Collider::setCenter(Vec3 c) {
    center_ = c;
    shapeChanged();
}

void Collider::shapeChanged() {
    if (physics_) physics_->colliderChanged(*this, false);
}

void Collider::OnEnable() {
    world().subsystem<PhysicsWorld>().addCollider(*this);
}

void Collider::OnDisable() {
    if (physics_) physics_->removeCollider(*this);
}

}  // namespace rexo
