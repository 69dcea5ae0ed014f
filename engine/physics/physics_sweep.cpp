// Fast bodies: a body that moved further in one step than a sphere inside it is wide is swept along its path.
// A solid body stops at the first solid in the way; triggers crossed on the way (and, for a body made only of
// triggers, everything crossed) are recorded as touched in this step.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <vector>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/pair_rules.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace rexo {
namespace {

constexpr float kBackOff = 0.01f;  // distance kept from the surface a swept body stops at

struct SweepHit {
    const btCollisionObject* object;
    int child;
    float fraction;
    Vec3 point, normal;
};

// Every hit along the sweep that the pair rules and the layer matrix allow.
struct SweepHits : btCollisionWorld::ConvexResultCallback {
    SweepHits(PairSide self, int group, int mask) : self(self) {
        m_collisionFilterGroup = group;
        m_collisionFilterMask = mask;
    }

    bool needsCollision(btBroadphaseProxy* p) const override {
        if (!(p->m_collisionFilterGroup & m_collisionFilterMask) ||
            !(m_collisionFilterGroup & p->m_collisionFilterMask))
            return false;
        return pairAllowed(self, pairSide(*static_cast<const btCollisionObject*>(p->m_clientObject)));
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 normal = normalInWorldSpace
                               ? r.m_hitNormalLocal
                               : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        hits.push_back({r.m_hitCollisionObject, child, static_cast<float>(r.m_hitFraction),
                        bt::vec(r.m_hitPointLocal), bt::vec(normal)});
        return m_closestHitFraction;  // keep every hit
    }

    PairSide self;
    std::vector<SweepHit> hits;
};

bool isTrigger(const btCollisionObject& o) {
    return pairSide(o).trigger;
}

}  // namespace

void PhysicsWorld::sweepFastBodies() {
    for (Rigidbody* b : bodies_) {
        if (b->kinematic_ || b->sweepRadius_ <= 0 || !b->body_->isActive()) continue;
        Vec3 travel = bt::vec(b->body_->getCenterOfMassPosition()) - b->preStepPosition_;
        if (travel.sqrLength() > b->sweepRadius_ * b->sweepRadius_) sweep(*b);
    }
}

void PhysicsWorld::sweep(Rigidbody& b) {
    btRigidBody& body = *b.body_;
    bool solid = !b.solids_.empty();
    Collider& self = solid ? *b.solids_[0] : *b.triggers_[0];
    btTransform to = body.getWorldTransform(), from = to;
    from.setOrigin(bt::vec(b.preStepPosition_));
    btVector3 motion = to.getOrigin() - from.getOrigin();

    SweepHits result({&b, !solid, solid}, static_cast<int>(layerBit(b.layer_)),
                     static_cast<int>(layers_.mask(b.layer_)));
    btSphereShape probe(b.sweepRadius_);
    bullet_->convexSweepTest(&probe, from, to, result);
    std::sort(result.hits.begin(), result.hits.end(),
              [](const SweepHit& x, const SweepHit& y) { return x.fraction < y.fraction; });

    float stop = 1.0f;
    for (const SweepHit& h : result.hits) {
        bool blocks = solid && !isTrigger(*h.object);
        // Surfaces the body moves along or away from do not stop it.
        if (blocks && bt::vec(h.normal).dot(motion) >= 0) continue;
        if (Collider* other = colliderOf(*h.object, h.child))
            contacts_.touch(self, *other, h.point, h.normal);
        if (blocks) {
            stop = h.fraction;
            break;
        }
    }
    if (stop >= 1.0f) return;
    float length = motion.length();
    float back = length > 0 ? std::min(stop, kBackOff / length) : 0.0f;
    to.setOrigin(from.getOrigin() + motion * (stop - back));
    body.setWorldTransform(to);
    body.setInterpolationWorldTransform(to);
    bullet_->updateSingleAabb(&body);
}

}  // namespace rexo
