/*
 * Places boxes and a sphere in a world and checks what ray casts, sphere casts and sphere overlap
 * checks find there. The tests run no simulation step, so a query has to see objects as the latest
 * calls left them. Casts are expected to return the nearest collider on the masked layers and to
 * pass triggers unless told otherwise. Expected distances are worked out from faces, which for a
 * unit box lie 0.5 before its centre.
 */
#include "engine/physics/sphere_collider.h"
#include "physics_fixture.h"

namespace rexo::testing {
namespace {

using RaycastTest = PhysicsTest;

TEST_F(RaycastTest, FindsTheNearestColliderOfTheMask) {
    box("near", {0, 0, 5}).setLayer(2);
    box("middle", {0, 0, 10}).setLayer(4);
    GameObject& far = dynamicBox("far", {0, 0, 15});
    far.setLayer(4);
    far.getComponent<Rigidbody>()->setUseGravity(false);
    // Stands before everything else, so each query below that does not ask for triggers also
    // proves that they are skipped.
    GameObject& zone = box("zone", {0, 0, 2});
    zone.getComponent<BoxCollider>()->setTrigger(true);

    struct Case {
        LayerMask mask;
        const char* expected;
        float distance;
    };
    // Faces lie half a unit before the centres: 5 - 0.5 = 4.5 and 10 - 0.5 = 9.5.
    const Case cases[] = {
        {kAllLayers, "near", 4.5f},
        {layerBit(4), "middle", 9.5f},
        {layerBit(2) | layerBit(4), "near", 4.5f},
        {layerBit(7), nullptr, 0},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        // The direction has length 3 on purpose: distances must still come out in world units, not
        // in multiples of the vector.
        bool found = physics().raycast({0, 0, 0}, {0, 0, 3}, 100, hit, c.mask);
        ASSERT_EQ(found, c.expected != nullptr) << c.mask;
        if (!found) continue;
        EXPECT_EQ(hit.gameObject->name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    }

    RaycastHit hit;
    ASSERT_TRUE(physics().raycast({0, 0, 0}, Vec3::forward(), 100, hit, kAllLayers, QueryTriggers::Collide));
    EXPECT_EQ(hit.gameObject, &zone);
    EXPECT_FALSE(physics().raycast({0, 0, 0}, Vec3::forward(), 4, kAllLayers));  // too short to reach
    // Seen from z = 20, "far" has its face at 15.5, 4.5 away, and "middle" at 10.5, 9.5 away. Both
    // are within reach on layer 4, so the nearer must win from this side too.
    ASSERT_TRUE(physics().raycast({0, 0, 20}, Vec3::back(), 10, hit, layerBit(4)));
    EXPECT_EQ(hit.gameObject, &far);
    EXPECT_EQ(hit.rigidbody, far.getComponent<Rigidbody>());

    GameObject* near = w->find("near");
    // A disabled collider has to vanish from queries at once.
    near->getComponent<BoxCollider>()->setEnabled(false);
    ASSERT_TRUE(physics().raycast({0, 0, 0}, Vec3::forward(), 100, hit));
    EXPECT_EQ(hit.gameObject->name(), "middle");
    near->getComponent<BoxCollider>()->setEnabled(true);
    // At 12 it is behind "middle". A query using its old place would still answer "near" at 4.5.
    near->transform().setPosition({0, 0, 12});  // moved without a step in between
    ASSERT_TRUE(physics().raycast({0, 0, 0}, Vec3::forward(), 100, hit));
    EXPECT_EQ(hit.gameObject->name(), "middle");
}

TEST_F(RaycastTest, SphereRadiusFollowsTheLargestScale) {
    GameObject& ball = w.make("ball");
    ball.transform().setPosition({0, 0, 10});
    ball.transform().setLocalScale({2, 3, 1});
    ball.addComponent<SphereCollider>().setRadius(0.5f);
    RaycastHit hit;
    ASSERT_TRUE(physics().raycast({0, 0, 0}, Vec3::forward(), 20, hit));
    EXPECT_NEAR(hit.distance, 8.5f, 1e-3f);
}

}  // namespace
}  // namespace rexo::testing

namespace rexo::testing {
namespace {

using ShapeQueryTest = PhysicsTest;

// A unit box at z = 10 (faces at 9.5 and 10.5), a trigger on the way, and a box beside the path.
TEST_F(ShapeQueryTest, SphereCastStopsWhereTheSphereFirstTouches) {
    box("wall", {0, 0, 10}).setLayer(3);
    // Fills x 0.9 to 1.9 and z 4.5 to 5.5, so only a sphere wider than 0.9 meets it.
    box("beside", {1.4f, 0, 5}).setLayer(6);
    box("zone", {0, 0, 3}).getComponent<BoxCollider>()->setTrigger(true);
    // The distance is how far the sphere's centre travels: 9.5 - 0.5 = 9.0 to the wall, or 8.5
    // with radius 1. For "beside" the edge is 0.9 to the side, so contact comes sqrt(1 - 0.81) =
    // 0.44 before z = 4.5, at 4.06.
    const struct {
        float radius;
        LayerMask mask;
        const char* expected;
        float distance;
    } cases[] = {
        {0.5f, kAllLayers, "wall", 9.0f},     // the narrow sphere passes "beside"
        {1.0f, kAllLayers, "beside", 4.06f},  // the wide one meets its near edge (0.9, 4.5)
        {1.0f, layerBit(3), "wall", 8.5f},
        {0.5f, layerBit(7), nullptr, 0},
    };
    for (const auto& c : cases) {
        RaycastHit hit;
        const bool found = physics().sphereCast({0, 0, 0}, c.radius, Vec3::forward(), 50, hit, c.mask);
        ASSERT_EQ(found, c.expected != nullptr) << c.radius << " " << c.mask;
        if (!found) continue;
        EXPECT_EQ(hit.gameObject->name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 0.05f);
    }
    RaycastHit hit;
    // Contact needs 9.0 of travel; the sphere's front would end at 9.0, half a unit before the
    // face.
    EXPECT_FALSE(physics().sphereCast({0, 0, 0}, 0.5f, Vec3::forward(), 8.5f, hit));  // short of the wall
    ASSERT_TRUE(
        physics().sphereCast({0, 0, 0}, 0.5f, Vec3::forward(), 50, hit, kAllLayers, QueryTriggers::Collide));
    EXPECT_EQ(hit.gameObject->name(), "zone");
    // A zero radius finds nothing, although a ray along the same line would hit the wall.
    EXPECT_FALSE(physics().sphereCast({0, 0, 0}, 0, Vec3::forward(), 50, hit));
}

TEST_F(ShapeQueryTest, CheckSphereFindsOverlapsOfTheMask) {
    box("wall", {0, 0, 10}).setLayer(3);
    const struct {
        Vec3 centre;
        float radius;
        LayerMask mask;
        bool overlaps;
    } cases[] = {
        {{0, 0, 10}, 0.1f, kAllLayers, true},
        {{0, 0, 8.8f}, 0.5f, kAllLayers, false},
        {{0, 0, 9.2f}, 0.5f, kAllLayers, true},
        {{0, 0, 10}, 0.1f, layerBit(4), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(physics().checkSphere(c.centre, c.radius, c.mask), c.overlaps) << c.centre;
}

}  // namespace
}  // namespace rexo::testing
