// The dynamics world that keeps static colliders out of Bullet's object list: the list keeps the order a
// plain world would have (it decides the order of the solver's islands), and static colliders are still
// found.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/physics/bullet_world.h"

namespace rexo::testing {
namespace {

// A Bullet world of either kind with its parts.
template <class W>
struct Rig {
    // Declaration order matters: the dispatcher takes the config, and the world takes pointers to
    // all four parts, so it is built last and destroyed first.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    W world{&dispatcher, &broadphase, &solver, &config};
};

enum class Kind { Static, Body, Trigger };

// The same object twice: one for the plain world, one for ours.
struct Twin {
    Kind kind;
    std::unique_ptr<btCollisionObject> plain, ours;
};

// The body gets mass 1 and no motion state, so its position is read straight from the object's
// world transform.
std::unique_ptr<btCollisionObject> make(Kind kind, btCollisionShape& shape, float x) {
    std::unique_ptr<btCollisionObject> o;
    if (kind == Kind::Body)
        o = std::make_unique<btRigidBody>(1.0f, nullptr, &shape, btVector3(1, 1, 1));
    else
        o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(&shape);
    o->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(x, 0, 0)));
    if (kind == Kind::Static) o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    // Bullet creates a plain collision object with the static flag set. Assigning the flags here
    // replaces it, so a trigger counts as a moving collider and belongs in the list.
    if (kind == Kind::Trigger) o->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
    return o;
}

// Bullet removes an object by moving the last one into its slot. Removing a static collider
// therefore reorders the others too: a plain list A, S, B, C becomes A, C, B, and the world
// without S in its list must still turn A, B, C into A, C, B.
TEST(BulletWorldTest, ListsBodiesAndMovingCollidersInThePlainWorldsOrderThroughAddsAndRemoves) {
    Rig<btDiscreteDynamicsWorld> plain;
    Rig<BulletWorld> ours;
    btBoxShape shape(btVector3(0.5f, 0.5f, 0.5f));
    // The fixed seed repeats the same run of operations each time, so a failing operation number
    // can be reproduced.
    std::mt19937 random(7);
    std::vector<Twin> in;
    for (int op = 0; op < 400; ++op) {
        // Below three objects an add is forced; otherwise three in five operations add, so the set
        // grows slowly while removals keep hitting all positions.
        if (in.size() < 3 || random() % 5 < 3) {
            Kind kind = static_cast<Kind>(random() % 3);
            float x = static_cast<float>(op * 3);
            Twin t{kind, make(kind, shape, x), make(kind, shape, x)};
            // Bullet has a separate call for adding rigid bodies; upcast returns null for the
            // other two kinds.
            if (auto* b = btRigidBody::upcast(t.plain.get()))
                plain.world.addRigidBody(b, 1, -1);
            else
                plain.world.addCollisionObject(t.plain.get(), 1, -1);
            ours.world.add(*t.ours, 1, -1);
            in.push_back(std::move(t));
        } else {
            size_t i = random() % in.size();
            plain.world.removeCollisionObject(in[i].plain.get());
            ours.world.remove(*in[i].ours);
            in.erase(in.begin() + static_cast<std::ptrdiff_t>(i));
        }
        std::vector<int> expected, listed;
        // The two worlds hold different pointers, so objects are compared by their index in the
        // vector of twins. An object unknown there gives -1, which never matches an expected
        // entry.
        auto twinOf = [&](const btCollisionObject* o, bool isPlain) {
            for (size_t i = 0; i < in.size(); ++i)
                if ((isPlain ? in[i].plain : in[i].ours).get() == o) return static_cast<int>(i);
            return -1;
        };
        const auto& plainList = plain.world.getCollisionObjectArray();
        for (int i = 0; i < plainList.size(); ++i) {
            int t = twinOf(plainList[i], true);
            if (in[t].kind != Kind::Static) expected.push_back(t);
        }
        const auto& ourList = ours.world.getCollisionObjectArray();
        for (int i = 0; i < ourList.size(); ++i) {
            listed.push_back(twinOf(ourList[i], false));
            // Bullet uses this stored index to find the object on removal, so it must follow each
            // reordering.
            ASSERT_EQ(ourList[i]->getWorldArrayIndex(), i);
        }
        ASSERT_EQ(listed, expected) << "after operation " << op;
    }
    // The twins are destroyed before the worlds, which were declared earlier, so the worlds must
    // let go of them first.
    for (Twin& t : in) {
        plain.world.removeCollisionObject(t.plain.get());
        ours.world.remove(*t.ours);
    }
}

TEST(BulletWorldTest, AStaticColliderOutsideTheListIsHitByRaysAndStopsAFallingBody) {
    Rig<BulletWorld> rig;
    rig.world.setGravity(btVector3(0, -10, 0));
    btBoxShape floorShape(btVector3(10, 0.5f, 10)), crateShape(btVector3(0.5f, 0.5f, 0.5f));
    auto floor = make(Kind::Static, floorShape, 0);
    auto crate = make(Kind::Body, crateShape, 0);
    // make() placed the crate at the origin, inside the floor. It has to be lifted to y = 3 before
    // it joins the world.
    static_cast<btRigidBody&>(*crate).setCenterOfMassTransform(
        btTransform(btQuaternion::getIdentity(), btVector3(0, 3, 0)));
    rig.world.add(*floor, 1, -1);
    rig.world.add(*crate, 1, -1);
    // Only the crate is counted; the floor takes part without being listed.
    EXPECT_EQ(rig.world.getNumCollisionObjects(), 1);

    // The ray goes down at x = z = 5, well clear of the crate, so only the floor can answer.
    btCollisionWorld::ClosestRayResultCallback ray(btVector3(5, 10, 5), btVector3(5, -10, 5));
    rig.world.rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
    EXPECT_EQ(ray.m_collisionObject, floor.get());

    // Zero substeps makes Bullet advance by exactly the given 0.02 s, four seconds in all, enough
    // to fall and settle.
    for (int i = 0; i < 200; ++i) rig.world.stepSimulation(0.02f, 0);
    // The floor's top is at 0.5 and the crate's half height is 0.5, so it rests with its centre at
    // 1.0.
    EXPECT_NEAR(crate->getWorldTransform().getOrigin().y(), 1.0f, 0.05f);

    rig.world.remove(*floor);
    // The broadphase is where rays and contacts found the floor, so removal must give up its proxy
    // as well.
    EXPECT_EQ(floor->getBroadphaseHandle(), nullptr);
    rig.world.remove(*crate);
}

}  // namespace
}  // namespace rexo::testing
