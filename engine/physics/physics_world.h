#pragma once
// The physics world of a World, on Bullet: get it with world.subsystem<PhysicsWorld>(). Each fixed step it
//   1. applies what changed since the last step: moved transforms, layers, shapes, gathered forces;
//   2. steps Bullet once and records every touching collider pair;
//   3. sweeps fast bodies along their motion so that they cannot pass through thin walls;
//   4. writes the poses of moving dynamic bodies back to their transforms;
//   5. sends the enter and exit events of the step to the behaviours of both objects.
// Handlers may add or remove components, switch objects off, retag, move or destroy them: events are sent
// from a finished list and every object is looked up again before each call.
//
// Pair rules: two layers meet when the collision matrix says so; solid colliders touch when at least one
// belongs to a dynamic body; a trigger reports when at least one side has a body (kinematic or dynamic).
#include <memory>
#include <vector>

#include "engine/core/subsystem.h"
#include "engine/math/quat.h"
#include "engine/physics/collision.h"
#include "engine/physics/collision_layers.h"
#include "engine/physics/contact_tracker.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btDefaultCollisionConfiguration;
class btDynamicsWorld;
class btOverlapFilterCallback;
class btSequentialImpulseConstraintSolver;
class btTransform;

namespace rexo {

class BulletWorld;
class Collider;
class Rigidbody;
class World;

enum class QueryTriggers { Ignore, Collide };

class PhysicsWorld : public Subsystem {
  public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    int order() const override { return -100; }
    void fixedStep(World& world, float dt) override;

    Vec3 gravity() const { return gravity_; }
    void setGravity(Vec3 g);

    // The closest collider hit by the ray from origin along direction within maxDistance, on the layers of
    // mask. Transforms moved since the last step are taken into account.
    bool raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit, LayerMask mask = kAllLayers,
                 QueryTriggers triggers = QueryTriggers::Ignore);
    bool raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask = kAllLayers) {
        RaycastHit ignored;
        return raycast(origin, direction, maxDistance, ignored, mask);
    }

    // The closest collider a sphere of `radius` meets when swept from origin along direction within
    // maxDistance, on the layers of mask (physics_queries.cpp). The hit's distance is how far the sphere's
    // centre travels until it touches; colliders the sphere already overlaps at origin are not reported.
    bool sphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, RaycastHit& hit,
                    LayerMask mask = kAllLayers, QueryTriggers triggers = QueryTriggers::Ignore);
    // Whether any collider on the layers of mask overlaps the sphere.
    bool checkSphere(Vec3 centre, float radius, LayerMask mask = kAllLayers,
                     QueryTriggers triggers = QueryTriggers::Ignore);

    // Pushes moved transforms and changed layers or shapes to Bullet (done before each step and query). Only
    // the transforms on the world's move log are visited, unless a layer changed somewhere.
    void syncTransforms();
    // As syncTransforms, skipped when no transform or layer changed since the last query.
    void syncForQuery();

    size_t colliderCount() const { return colliders_.size(); }
    size_t bodyCount() const { return bodies_.size(); }

  private:
    friend class Collider;
    friend class Rigidbody;

    // Registration (physics_registry.cpp).
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void colliderChanged(Collider& c, bool kindChanged);
    void addBody(Rigidbody& b);
    void removeBody(Rigidbody& b);
    void bodyChanged(Rigidbody& b);
    void attach(Collider& c);
    void detach(Collider& c);
    void addOwnObject(Collider& c);
    void removeObject(btCollisionObject& o);
    void rebuildBody(Rigidbody& b);
    void updateSweepRadius(Rigidbody& b);
    Rigidbody* nearestBody(const Collider& c) const;
    // Shared with synchronisation: a layer's Bullet filter group and mask, a collider's world pose, and the
    // world scale a collider's shape is built for.
    static int groupOf(int layer);
    int maskOf(int layer, bool hasShape) const;
    static btTransform colliderPose(const Collider& c);
    static Vec3 shapeScale(const Collider& c);

    // Synchronisation (physics_sync.cpp).
    void syncBody(Rigidbody& b);
    void syncCollider(Collider& c);
    void refilter(btCollisionObject& o, int layer, bool hasShape);
    void refilterAll();
    void beforeStep(float dt);
    void afterStep();

    // Fast bodies (physics_sweep.cpp).
    void sweepFastBodies();
    void sweep(Rigidbody& b);

    static void onTick(btDynamicsWorld* world, float dt);

    World& world_;
    CollisionLayers& layers_;
    Vec3 gravity_{0, -9.81f, 0};
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btOverlapFilterCallback> pairFilter_;
    std::unique_ptr<BulletWorld> bullet_;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    ContactTracker contacts_;
    uint64_t nextColliderId_ = 1;
    uint64_t layersVersion_ = 0;
    uint64_t layerChanges_ = 0;         // GameObject::layerChanges() at the last synchronisation
    std::vector<Rigidbody*> reshaped_;  // bodies marked shapeDirty_ by the synchronisation under way
    struct QueryMark {
        uint64_t stamp = 0, layers = 0, matrix = 0;
        bool operator==(const QueryMark&) const = default;
    };
    QueryMark queried_;  // the world as the last query synchronised it
};

}  // namespace rexo
