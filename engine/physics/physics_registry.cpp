// Registration of colliders and bodies, and which Bullet object each collider lives in: a solid collider of a
// body is part of the body's shape, every other collider (static or trigger) has an object of its own.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/pair_rules.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace rexo {
namespace {

constexpr float kFriction = 0.6f;

// Half the thinnest half-extent of a shape: a sphere that fits well inside it.
float innerRadius(const btCollisionShape& s) {
    btVector3 lo, hi;
    s.getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 half = (hi - lo) * 0.5f;
    // A box of 2 x 1 x 4 has half-extents 1, 0.5 and 2, so the result is 0.25.
    return 0.5f * std::fmax(0.0f, std::fmin(half.x(), std::fmin(half.y(), half.z())));
}

}  // namespace

int PhysicsWorld::groupOf(int layer) {
    return static_cast<int>(layerBit(layer));
}

int PhysicsWorld::maskOf(int layer, bool hasShape) const {
    // A mask of 0 lets a body without solid colliders stay in the world and move while it pairs
    // with nothing.
    return hasShape ? static_cast<int>(layers_.mask(layer)) : 0;
}

btTransform PhysicsWorld::colliderPose(const Collider& c) {
    // transformPoint already applies the scale to the centre; the pose itself carries none, since
    // the shape is built at its scale.
    return bt::pose(c.transform().transformPoint(c.center()), c.transform().rotation());
}

Vec3 PhysicsWorld::shapeScale(const Collider& c) {
    Vec3 s = c.transform().lossyScale();
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

void PhysicsWorld::addCollider(Collider& c) {
    c.physics_ = this;
    // Ids count up and are not handed out again, so a contact pair keyed by id cannot be mistaken
    // for one of a later collider.
    c.id_ = nextColliderId_++;
    c.index_ = colliders_.size();
    colliders_.push_back(&c);
    c.transform().watchMoves();
    attach(c);
}

void PhysicsWorld::removeCollider(Collider& c) {
    detach(c);
    contacts_.forget(c);
    // The last collider fills the gap and takes over the index, which keeps the list dense without
    // a search but changes its order. When c is itself the last, it just replaces itself.
    colliders_[c.index_] = colliders_.back();
    colliders_[c.index_]->index_ = c.index_;
    colliders_.pop_back();
    c.physics_ = nullptr;
}

void PhysicsWorld::colliderChanged(Collider& c, bool kindChanged) {
    // A collider that became a trigger (or solid) starts its pairs afresh, of the new kind.
    if (kindChanged) contacts_.forget(c);
    // Pairs are keyed by id, which stays, so a mere rebuild sends neither exit nor enter as long
    // as the colliders still touch in the next step.
    detach(c);
    attach(c);
}

void PhysicsWorld::addBody(Rigidbody& b) {
    b.physics_ = this;
    b.index_ = bodies_.size();
    bodies_.push_back(&b);
    b.transform().watchMoves();
    // No motion state is given, as poses are copied by hand, and no shape yet: rebuildBody sets
    // one before the body enters the world.
    b.body_ =
        std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(b.mass_, nullptr, nullptr));
    b.body_->setUserPointer(&b);
    b.body_->setUserIndex(kBodyObject);
    b.body_->setFriction(kFriction);
    rebuildBody(b);
    // The colliders on the object and below it (down to the next body) move with it from now on.
    for (Collider* c : b.gameObject().getComponentsInChildren<Collider>())
        if (c->physics_ == this && nearestBody(*c) == &b) colliderChanged(*c, false);
}

void PhysicsWorld::removeBody(Rigidbody& b) {
    removeObject(*b.body_);
    // Copied, because both lists are emptied before the colliders are attached again.
    std::vector<Collider*> members = b.solids_;
    for (Collider* c : b.triggers_) {
        removeObject(*c->object_);
        c->object_.reset();
        members.push_back(c);
    }
    for (Collider* c : members) {
        c->body_ = nullptr;
        c->shape_.reset();
    }
    b.solids_.clear();
    b.triggers_.clear();
    b.body_.reset();
    b.compound_.reset();
    b.velocity_ = b.angularVelocity_ = {};
    bodies_[b.index_] = bodies_.back();
    bodies_[b.index_]->index_ = b.index_;
    bodies_.pop_back();
    // Must be cleared before the attach calls below: nearestBody accepts only bodies registered in
    // this world and would otherwise find b again.
    b.physics_ = nullptr;
    // What is left stands where it is: static, or part of a body further up.
    for (Collider* c : members) attach(*c);
}

void PhysicsWorld::bodyChanged(Rigidbody& b) {
    rebuildBody(b);
}

Rigidbody* PhysicsWorld::nearestBody(const Collider& c) const {
    for (Transform* t = &c.transform(); t; t = t->parent())
        if (auto* r = t->gameObject().getComponent<Rigidbody>(); r && r->physics_ == this) return r;
    return nullptr;
}

void PhysicsWorld::attach(Collider& c) {
    Transform& t = c.transform();
    c.scale_ = shapeScale(c);
    c.shape_ = c.makeShape(c.scale_);
    c.shape_->setUserPointer(&c);
    c.stamp_ = t.changeStamp();
    // Must be set before the branch and before addOwnObject, which picks flags and activation by
    // it.
    c.body_ = nearestBody(c);
    if (c.body_ && !c.trigger_) {
        c.body_->solids_.push_back(&c);
        rebuildBody(*c.body_);
        return;
    }
    addOwnObject(c);
    if (c.body_) {
        c.body_->triggers_.push_back(&c);
        updateSweepRadius(*c.body_);
    }
}

void PhysicsWorld::detach(Collider& c) {
    if (c.object_) {
        removeObject(*c.object_);
        c.object_.reset();
    }
    if (Rigidbody* b = c.body_) {
        c.body_ = nullptr;
        // A collider of a body is in one of the two lists, so whether the erase found it tells
        // solid from trigger, even after trigger_ itself has changed.
        if (std::erase(b->solids_, &c)) {
            rebuildBody(*b);
        } else {
            std::erase(b->triggers_, &c);
            updateSweepRadius(*b);
        }
    }
    // Freed last: until here Bullet's object or the body's shape may still have pointed at it.
    c.shape_.reset();
}

void PhysicsWorld::addOwnObject(Collider& c) {
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(c.shape_.get());
    o->setUserPointer(&c);
    o->setUserIndex(kColliderObject);
    int flags = (c.body_ ? 0 : btCollisionObject::CF_STATIC_OBJECT) |
                (c.trigger_ ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0);
    o->setCollisionFlags(flags);
    o->setFriction(kFriction);
    o->setWorldTransform(colliderPose(c));
    c.layer_ = c.gameObject().layer();
    bullet_->add(*o, groupOf(c.layer_), maskOf(c.layer_, true));
    // Static objects sleep so that sleeping bodies on them cost nothing; triggers of a body never sleep.
    o->forceActivationState(c.body_ ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    c.object_ = std::move(o);
}

void PhysicsWorld::removeObject(btCollisionObject& o) {
    // Bodies resting on what goes away must fall.
    for (int i = 0, n = dispatcher_->getNumManifolds(); i < n; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        // A manifold without points only means that the two came near, so nothing rests there. The
        // walk must precede the removal, which takes the object's manifolds with it.
        if (m->getNumContacts() == 0) continue;
        if (m->getBody0() == &o) const_cast<btCollisionObject*>(m->getBody1())->activate();
        if (m->getBody1() == &o) const_cast<btCollisionObject*>(m->getBody0())->activate();
    }
    bullet_->remove(o);
}

void PhysicsWorld::rebuildBody(Rigidbody& b) {
    btRigidBody& body = *b.body_;
    if (body.isInWorld()) {
        if (!b.kinematic_) {
            // The velocity Bullet holds is newer than the stored one; it is saved here and set
            // again once the body is back in the world.
            b.velocity_ = bt::vec(body.getLinearVelocity());
            b.angularVelocity_ = bt::vec(body.getAngularVelocity());
        }
        removeObject(body);
    }
    Transform& t = b.transform();
    Vec3 position = t.position();
    Quat rotation = t.rotation(), inverse = rotation.inverse();
    for (Collider* c : b.solids_) {
        // This is the position in the body's rotated but unscaled frame, so position + rotation *
        // bodyPosition_ gives back the collider's world centre.
        c->bodyPosition_ = inverse * (c->transform().transformPoint(c->center()) - position);
        c->bodyRotation_ = (inverse * c->transform().rotation()).normalized();
    }
    // One solid collider is the body's shape itself; otherwise a compound holds them.
    std::unique_ptr<btCompoundShape> compound;
    if (b.solids_.size() == 1) {
        body.setCollisionShape(b.solids_[0]->shape_.get());
        // Bullet's origin is then the collider's centre, not the transform. With the body at (10,
        // 0, 0) and the collider centred at (10, 1, 0), both unrotated, the offset is (0, 1, 0),
        // and afterStep takes it off again.
        b.offsetPosition_ = b.solids_[0]->bodyPosition_;
        b.offsetRotation_ = b.solids_[0]->bodyRotation_;
    } else {
        compound =
            std::make_unique<btCompoundShape>(true, std::max<int>(1, static_cast<int>(b.solids_.size())));
        for (Collider* c : b.solids_)
            compound->addChildShape(bt::pose(c->bodyPosition_, c->bodyRotation_), c->shape_.get());
        body.setCollisionShape(compound.get());
        b.offsetPosition_ = {};
        b.offsetRotation_ = {};
    }
    // The old compound dies only here, once the body points at its new shape.
    b.compound_ = std::move(compound);
    body.setCollisionFlags(b.kinematic_ ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    b.applySettings();
    body.setCenterOfMassTransform(
        bt::pose(position + rotation * b.offsetPosition_, rotation * b.offsetRotation_));
    b.stamp_ = t.changeStamp();
    b.layer_ = b.gameObject().layer();
    bullet_->add(body, groupOf(b.layer_), maskOf(b.layer_, !b.solids_.empty()));
    if (b.kinematic_) {
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body.setLinearVelocity(bt::vec(b.velocity_));
        body.setAngularVelocity(bt::vec(b.angularVelocity_));
        body.activate(true);
    }
    updateSweepRadius(b);
}

// Solids decide the radius; a body made only of triggers uses its first one, and 0 keeps a body
// without colliders out of the sweep.
void PhysicsWorld::updateSweepRadius(Rigidbody& b) {
    if (!b.solids_.empty())
        b.sweepRadius_ = innerRadius(*b.body_->getCollisionShape());
    else
        b.sweepRadius_ = b.triggers_.empty() ? 0.0f : innerRadius(*b.triggers_[0]->shape_);
}

}  // namespace rexo
