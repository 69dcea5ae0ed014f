// Keeping Bullet and the transforms in step: moved transforms, changed layers and scales go to Bullet before
// each step and query; moving bodies come back to their transforms after it.
#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace rexo {
namespace {

bool moved(Vec3 a, Vec3 b) {
    return (a - b).sqrLength() > 1e-10f;
}
bool turned(Quat a, Quat b) {
    return std::fabs(Quat::dot(a, b)) < 1.0f - 1e-7f;
}

}  // namespace

void PhysicsWorld::syncTransforms() {
    if (layersVersion_ != layers_.version()) refilterAll();
    std::vector<Ref<Transform>> moved = world_.moveLog().take();
    if (layerChanges_ != GameObject::layerChanges()) {
        // Layers are read from the objects: after any change anywhere, look at everything once.
        layerChanges_ = GameObject::layerChanges();
        for (size_t i = 0; i < colliders_.size(); ++i) syncCollider(*colliders_[i]);
        for (size_t i = 0; i < bodies_.size(); ++i) syncBody(*bodies_[i]);
        reshaped_.clear();
        return;
    }
    for (const Ref<Transform>& r : moved)
        if (Transform* t = r.get())
            for (const auto& component : t->gameObject().components())
                if (auto* c = dynamic_cast<Collider*>(component.get()); c && c->physics_ == this)
                    syncCollider(*c);
    for (const Ref<Transform>& r : moved)
        if (Transform* t = r.get())
            if (auto* b = t->gameObject().getComponent<Rigidbody>(); b && b->physics_ == this) syncBody(*b);
    // Bodies whose colliders below them moved relative to them (syncBody clears the mark).
    for (size_t i = 0; i < reshaped_.size(); ++i) syncBody(*reshaped_[i]);
    reshaped_.clear();
}

void PhysicsWorld::syncCollider(Collider& c) {
    if (int layer = c.gameObject().layer(); c.object_ && layer != c.layer_) {
        c.layer_ = layer;
        refilter(*c.object_, layer, true);
    }
    Transform& t = c.transform();
    uint64_t stamp = t.changeStamp();
    if (stamp == c.stamp_) return;
    c.stamp_ = stamp;
    if (moved(shapeScale(c), c.scale_)) {
        colliderChanged(c, false);
        return;
    }
    if (c.object_) {
        c.object_->setWorldTransform(colliderPose(c));
        bullet_->updateSingleAabb(c.object_.get());
        return;
    }
    // A solid collider below its body's object: rebuild the body's shape if it moved relative to the body.
    Rigidbody* b = c.body_;
    if (!b || &c.gameObject() == &b->gameObject()) return;
    Quat inverse = b->transform().rotation().inverse();
    Vec3 position = inverse * (t.transformPoint(c.center()) - b->transform().position());
    if (!b->shapeDirty_ &&
        (moved(position, c.bodyPosition_) || turned(inverse * t.rotation(), c.bodyRotation_))) {
        b->shapeDirty_ = true;
        reshaped_.push_back(b);
    }
}

void PhysicsWorld::syncBody(Rigidbody& b) {
    if (b.shapeDirty_) {
        b.shapeDirty_ = false;
        rebuildBody(b);
        return;
    }
    if (int layer = b.gameObject().layer(); layer != b.layer_) {
        b.layer_ = layer;
        refilter(*b.body_, layer, !b.solids_.empty());
    }
    Transform& t = b.transform();
    uint64_t stamp = t.changeStamp();
    if (stamp == b.stamp_) return;
    b.stamp_ = stamp;
    Quat q = t.rotation();
    btTransform pose = bt::pose(t.position() + q * b.offsetPosition_, q * b.offsetRotation_);
    if (b.kinematic_) {
        b.body_->setWorldTransform(pose);  // Bullet derives the velocity that pushes others from the move
    } else {
        b.body_->setCenterOfMassTransform(pose);
        b.body_->activate(true);
    }
    bullet_->updateSingleAabb(b.body_.get());
}

void PhysicsWorld::refilter(btCollisionObject& o, int layer, bool hasShape) {
    // Bullet keeps the pairs it has already found; re-adding the object drops them and filters afresh.
    int group = groupOf(layer), mask = maskOf(layer, hasShape);
    int activation = o.getActivationState();
    bullet_->remove(o);
    bullet_->add(o, group, mask);
    o.forceActivationState(activation);
}

void PhysicsWorld::refilterAll() {
    layersVersion_ = layers_.version();
    for (Rigidbody* b : bodies_) refilter(*b->body_, b->layer_, !b->solids_.empty());
    for (Collider* c : colliders_)
        if (c->object_) refilter(*c->object_, c->layer_, true);
}

void PhysicsWorld::beforeStep(float) {
    syncTransforms();
    for (Rigidbody* b : bodies_) {
        b->applyPending();
        b->awakeBeforeStep_ = b->body_->isActive();
        b->preStepPosition_ = bt::vec(b->body_->getCenterOfMassPosition());
        b->preStepVelocity_ = bt::vec(b->body_->getLinearVelocity());
    }
}

void PhysicsWorld::afterStep() {
    for (Rigidbody* b : bodies_) {
        bool write = b->kinematic_ ? b->moved_ : b->awakeBeforeStep_ || b->body_->isActive();
        b->moved_ = false;
        if (!write) continue;
        const btTransform& pose = b->body_->getWorldTransform();
        Quat q = (bt::quat(pose.getRotation()) * b->offsetRotation_.inverse()).normalized();
        b->transform().setPositionAndRotation(bt::vec(pose.getOrigin()) - q * b->offsetPosition_, q);
        b->stamp_ = b->transform().changeStamp();
    }
}

}  // namespace rexo
