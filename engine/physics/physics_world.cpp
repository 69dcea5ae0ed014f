#include "engine/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/pair_rules.h"
#include "engine/physics/rigidbody.h"

namespace rexo {
namespace {

constexpr float kFarAway = 100000.0f;  // length of a ray cast without a limit

// The closest hit on the layers of a mask, remembering which child of a compound body it was.
struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
    ClosestRay(const btVector3& from, const btVector3& to, LayerMask mask, bool triggers)
        : ClosestRayResultCallback(from, to), mask(mask), triggers(triggers) {}

    bool needsCollision(btBroadphaseProxy* p) const override {
        if (!(static_cast<LayerMask>(p->m_collisionFilterGroup) & mask)) return false;
        auto* o = static_cast<const btCollisionObject*>(p->m_clientObject);
        return triggers || !pairSide(*o).trigger;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }

    LayerMask mask;
    bool triggers;
    int child = -1;
};

// Bullet's default pools hold 4096 contact manifolds and collision algorithms (~4 MB, written through when
// made); a level has far fewer pairs touching at once, and any beyond a pool come from the heap instead.
btDefaultCollisionConstructionInfo poolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world)
    : world_(world),
      layers_(world.subsystem<CollisionLayers>()),
      config_(std::make_unique<btDefaultCollisionConfiguration>(poolSizes())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      pairFilter_(std::make_unique<PairFilter>()),
      bullet_(
          std::make_unique<BulletWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get())) {
    bullet_->setGravity(bt::vec(gravity_));
    bullet_->getPairCache()->setOverlapFilterCallback(pairFilter_.get());
    // Static objects sleep and are refreshed by hand when they move; only moving objects update their bounds.
    bullet_->setForceUpdateAllAabbs(false);
    bullet_->setInternalTickCallback(&PhysicsWorld::onTick, this);
    layersVersion_ = layers_.version();
}

PhysicsWorld::~PhysicsWorld() {
    // Components outlive nothing here: the World destroys its objects before its subsystems.
    bullet_.reset();
}

void PhysicsWorld::setGravity(Vec3 g) {
    gravity_ = g;
    bullet_->setGravity(bt::vec(g));
    for (Rigidbody* b : bodies_) b->applySettings();
}

void PhysicsWorld::onTick(btDynamicsWorld* world, float) {
    static_cast<PhysicsWorld*>(world->getWorldUserInfo())->contacts_.gather(*world->getDispatcher());
}

void PhysicsWorld::fixedStep(World&, float dt) {
    beforeStep(dt);
    bullet_->stepSimulation(dt, 0);
    sweepFastBodies();
    afterStep();
    deliverContactEvents(contacts_.finishStep());
}

void PhysicsWorld::syncForQuery() {
    // Rays in a row (every unit's sight line in a frame) see the same world: synchronise only after changes.
    QueryMark now{Transform::latestStamp(), GameObject::layerChanges(), layers_.version()};
    if (now == queried_) return;
    syncTransforms();
    queried_ = {Transform::latestStamp(), GameObject::layerChanges(), layers_.version()};
}

bool PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit, LayerMask mask,
                           QueryTriggers triggers) {
    Vec3 dir = direction.normalized();
    if (dir.sqrLength() == 0 || !(maxDistance > 0)) return false;
    float length = std::isfinite(maxDistance) ? maxDistance : kFarAway;
    syncForQuery();
    btVector3 from = bt::vec(origin), to = bt::vec(origin + dir * length);
    ClosestRay ray(from, to, mask, triggers == QueryTriggers::Collide);
    bullet_->rayTest(from, to, ray);
    if (!ray.hasHit()) return false;
    Collider* c = colliderOf(*ray.m_collisionObject, ray.child);
    if (!c) return false;
    hit = {c,
           c->attachedRigidbody(),
           &c->gameObject(),
           bt::vec(ray.m_hitPointWorld),
           bt::vec(ray.m_hitNormalWorld.normalized()),
           ray.m_closestHitFraction * length};
    return true;
}

}  // namespace rexo
