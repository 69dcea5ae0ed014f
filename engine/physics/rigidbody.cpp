/*
 * Keeps a body's settings and pending motion in fields and copies them into a Bullet body while
 * one exists. Setters store their value before touching Bullet, so they also work while the
 * component is disabled, and the velocity getters then answer from the stored copies. Forces and
 * move targets only collect in fields until applyPending hands them to Bullet and clears them.
 * PhysicsWorld is a friend and reaches the private members directly.
 */
#include "engine/physics/rigidbody.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/physics_world.h"

namespace rexo {
namespace {

btVector3 freeAxes(uint8_t constraints, int shift) {
    // A set bit locks its axis with factor 0. With shift 3, kFreezeRotationY (bit 4) gives (1, 0,
    // 1).
    auto axis = [&](int i) { return (constraints >> (shift + i)) & 1 ? 0.0f : 1.0f; };
    return {axis(0), axis(1), axis(2)};
}

// Bullet damps by (1 - d)^dt; exp(-drag * dt) needs d = 1 - exp(-drag).
float damping(float drag) {
    // Negative drag counts as 0, and the result stays within 0 to 1, the range Bullet accepts. A
    // drag of 0.05 gives about 0.0488.
    return 1.0f - std::exp(-std::fmax(0.0f, drag));
}

}  // namespace

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
    world().subsystem<PhysicsWorld>().addBody(*this);
}

void Rigidbody::OnDisable() {
    if (physics_) physics_->removeBody(*this);
    // Drops whatever was gathered but not applied, so that it cannot act after the component is
    // enabled again.
    force_ = impulse_ = velocityChange_ = {};
    movePosition_.reset();
    moveRotation_.reset();
}

void Rigidbody::setMass(float m) {
    // The floor keeps a dynamic body's mass above 0, which Bullet would take as immovable.
    mass_ = std::fmax(m, 1e-6f);
    applySettings();
}

void Rigidbody::setUseGravity(bool on) {
    useGravity_ = on;
    applySettings();
}

void Rigidbody::setKinematic(bool on) {
    if (kinematic_ == on) return;
    kinematic_ = on;
    if (physics_) physics_->bodyChanged(*this);
}

void Rigidbody::setDrag(float d) {
    drag_ = d;
    applySettings();
}

void Rigidbody::setAngularDrag(float d) {
    angularDrag_ = d;
    applySettings();
}

void Rigidbody::setConstraints(uint8_t c) {
    constraints_ = c;
    applySettings();
    // The new factors only scale later pushes, so both velocities go through their setters again
    // to lose what they have along frozen axes.
    setVelocity(velocity());
    setAngularVelocity(angularVelocity());
}

Vec3 Rigidbody::velocity() const {
    return body_ ? bt::vec(body_->getLinearVelocity()) : velocity_;
}

void Rigidbody::setVelocity(Vec3 v) {
    velocity_ = Vec3::scale(v, bt::vec(freeAxes(constraints_, 0)));
    if (!body_ || kinematic_) return;
    body_->setLinearVelocity(bt::vec(velocity_));
    // Setting a zero velocity does not wake a sleeping body.
    if (velocity_.sqrLength() > 0) body_->activate(true);
}

Vec3 Rigidbody::angularVelocity() const {
    return body_ ? bt::vec(body_->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::setAngularVelocity(Vec3 w) {
    angularVelocity_ = Vec3::scale(w, bt::vec(freeAxes(constraints_, 3)));
    if (!body_ || kinematic_) return;
    body_->setAngularVelocity(bt::vec(angularVelocity_));
    if (angularVelocity_.sqrLength() > 0) body_->activate(true);
}

Vec3 Rigidbody::worldCenterOfMass() const {
    if (body_) return bt::vec(body_->getCenterOfMassPosition());
    return transform().position() + transform().rotation() * offsetPosition_;
}

void Rigidbody::addForce(Vec3 f, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            force_ += f;
            break;
        case ForceMode::Acceleration:
            // Multiplied by the mass at the time of the call, so that Bullet's division by mass
            // cancels out: 5 on a mass of 2 is stored as 10.
            force_ += f * mass_;
            break;
        case ForceMode::Impulse:
            impulse_ += f;
            break;
        case ForceMode::VelocityChange:
            velocityChange_ += f;
            break;
    }
}

void Rigidbody::addExplosionForce(float force, Vec3 centre, float radius, float upwardsModifier,
                                  ForceMode mode) {
    Vec3 at = worldCenterOfMass();
    float distance = Vec3::distance(at, centre);
    if (radius > 0 && distance >= radius) return;
    // At distance 4 of radius 10, a force of 100 pushes with 60. The distance is measured to the
    // true centre; only the direction uses the lowered one.
    float strength = radius > 0 ? force * (1.0f - distance / radius) : force;
    Vec3 direction = (at - (centre - Vec3::up() * upwardsModifier)).normalized();
    if (direction.sqrLength() == 0) direction = Vec3::up();
    addForce(direction * strength, mode);
}

void Rigidbody::movePosition(Vec3 p) {
    movePosition_ = p;
}
void Rigidbody::moveRotation(Quat q) {
    moveRotation_ = q.normalized();
}

bool Rigidbody::isSleeping() const {
    return body_ && !body_->isActive();
}

void Rigidbody::sleep() {
    if (!body_ || kinematic_) return;
    body_->setLinearVelocity({0, 0, 0});
    body_->setAngularVelocity({0, 0, 0});
    body_->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::wakeUp() {
    if (body_ && !kinematic_) body_->activate(true);
}

void Rigidbody::applySettings() {
    if (!body_) return;
    float m = kinematic_ ? 0.0f : mass_;
    btVector3 inertia(0, 0, 0);
    if (m > 0) {
        body_->getCollisionShape()->calculateLocalInertia(m, inertia);
        // A body without solid colliders still turns: give it the inertia of a unit cube.
        if (inertia.x() <= 0 || inertia.y() <= 0 || inertia.z() <= 0) inertia.setValue(m / 6, m / 6, m / 6);
    }
    body_->setMassProps(m, inertia);
    body_->updateInertiaTensor();
    body_->setDamping(damping(drag_), damping(angularDrag_));
    body_->setLinearFactor(freeAxes(constraints_, 0));
    body_->setAngularFactor(freeAxes(constraints_, 3));
    bool gravity = useGravity_ && !kinematic_;
    int flags = body_->getFlags();
    // The flag stops Bullet from putting the world's gravity back on a body that should have none.
    body_->setFlags(gravity ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY);
    body_->setGravity(gravity ? bt::vec(physics_->gravity()) : btVector3(0, 0, 0));
}

// Needs body_ once a move target, or a push on a dynamic body, is pending. Pushes on a kinematic
// body are dropped, not saved for later.
void Rigidbody::applyPending() {
    bool push = force_.sqrLength() > 0 || impulse_.sqrLength() > 0 || velocityChange_.sqrLength() > 0;
    if (push && !kinematic_) {
        body_->activate(true);
        body_->applyCentralForce(bt::vec(force_));
        body_->applyCentralImpulse(bt::vec(impulse_));
        // Bullet applies the linear factor itself for forces and impulses but not when a velocity
        // is set, so frozen axes are masked by hand here.
        body_->setLinearVelocity(body_->getLinearVelocity() +
                                 bt::vec(velocityChange_) * body_->getLinearFactor());
    }
    force_ = impulse_ = velocityChange_ = {};
    moved_ = movePosition_ || moveRotation_;
    if (!moved_) return;
    Quat rotation = moveRotation_.value_or(transform().rotation());
    Vec3 position = movePosition_.value_or(transform().position());
    // Targets are poses of the object, while Bullet places the centre of mass. With an offset of
    // (1, 0, 0), a target at (5, 0, 0) and a half turn about y, the centre lands at (4, 0, 0).
    btTransform pose = bt::pose(position + rotation * offsetPosition_, rotation * offsetRotation_);
    if (kinematic_) {
        // Leaves the interpolation pose behind, from which Bullet derives a kinematic body's
        // velocity; the dynamic branch moves both poses, a plain teleport.
        body_->setWorldTransform(pose);
    } else {
        body_->setCenterOfMassTransform(pose);
        body_->activate(true);
    }
    movePosition_.reset();
    moveRotation_.reset();
}

}  // namespace rexo
