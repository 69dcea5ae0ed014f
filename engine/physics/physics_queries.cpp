// Shape queries: a swept sphere and a sphere overlap, filtered by layer mask and triggers as ray casts are.
#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/pair_rules.h"
#include "engine/physics/physics_world.h"

namespace rexo {
namespace {

bool accepts(const btBroadphaseProxy* p, LayerMask mask, bool triggers) {
    // An object passes when the bit of its layer is in the mask; its own filter mask plays no
    // part.
    if (!(static_cast<LayerMask>(p->m_collisionFilterGroup) & mask)) return false;
    return triggers || !pairSide(*static_cast<const btCollisionObject*>(p->m_clientObject)).trigger;
}

struct ClosestSweep : btCollisionWorld::ClosestConvexResultCallback {
    ClosestSweep(const btVector3& from, const btVector3& to, LayerMask mask, bool triggers)
        : ClosestConvexResultCallback(from, to), mask(mask), triggers(triggers) {}

    bool needsCollision(btBroadphaseProxy* p) const override { return accepts(p, mask, triggers); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // Bullet passes a compound's child index as the triangle index; -1 stands for a plain
        // shape. A sweep reports only hits nearer than the closest so far, so child ends up
        // belonging to the hit that the base class keeps.
        child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }

    LayerMask mask;
    bool triggers;
    int child = -1;
};

struct AnyOverlap : btCollisionWorld::ContactResultCallback {
    AnyOverlap(LayerMask mask, bool triggers) : mask(mask), triggers(triggers) {}

    bool needsCollision(btBroadphaseProxy* p) const override { return accepts(p, mask, triggers); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Contact tests may also report points still a small gap apart; a distance of 0 or less
        // means touching or overlapping.
        if (point.getDistance() <= 0) found = true;
        return 0;
    }

    LayerMask mask;
    bool triggers;
    bool found = false;
};

}  // namespace

bool PhysicsWorld::sphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, RaycastHit& hit,
                              LayerMask mask, QueryTriggers triggers) {
    const Vec3 dir = direction.normalized();
    // Written as !(x > 0) so that NaN is refused too; an infinite distance would give the sweep no
    // usable end point. The false returns leave hit untouched.
    if (dir.sqrLength() == 0 || !(maxDistance > 0) || !std::isfinite(maxDistance) || !(radius > 0))
        return false;
    // Moves made since the last step must reach Bullet first, or the sweep would test old poses.
    syncForQuery();
    btTransform from = btTransform::getIdentity(), to = btTransform::getIdentity();
    from.setOrigin(bt::vec(origin));
    to.setOrigin(bt::vec(origin + dir * maxDistance));
    ClosestSweep sweep(from.getOrigin(), to.getOrigin(), mask, triggers == QueryTriggers::Collide);
    btSphereShape probe(radius);
    bullet_->convexSweepTest(&probe, from, to, sweep);
    if (!sweep.hasHit()) return false;
    Collider* c = colliderOf(*sweep.m_hitCollisionObject, sweep.child);
    if (!c) return false;
    // The distance is the travel of the sphere's centre, not the way to the hit point: a fraction
    // of 0.25 over 20 units gives 5.
    hit = {c,
           c->attachedRigidbody(),
           &c->gameObject(),
           bt::vec(sweep.m_hitPointWorld),
           bt::vec(sweep.m_hitNormalWorld.normalized()),
           sweep.m_closestHitFraction * maxDistance};
    return true;
}

bool PhysicsWorld::checkSphere(Vec3 centre, float radius, LayerMask mask, QueryTriggers triggers) {
    if (!(radius > 0)) return false;
    syncForQuery();
    btSphereShape probe(radius);
    // The probe object lives on the stack and is never added to the world, so the simulation does
    // not see it.
    btCollisionObject object;
    object.setCollisionShape(&probe);
    btTransform at = btTransform::getIdentity();
    at.setOrigin(bt::vec(centre));
    object.setWorldTransform(at);
    AnyOverlap overlap(mask, triggers == QueryTriggers::Collide);
    bullet_->contactTest(&object, overlap);
    return overlap.found;
}

}  // namespace rexo
