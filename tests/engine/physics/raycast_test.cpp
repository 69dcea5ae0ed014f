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
    GameObject& zone = box("zone", {0, 0, 2});
    zone.getComponent<BoxCollider>()->setTrigger(true);

    struct Case {
        LayerMask mask;
        const char* expected;
        float distance;
    };
    const Case cases[] = {
        {kAllLayers, "near", 4.5f},
        {layerBit(4), "middle", 9.5f},
        {layerBit(2) | layerBit(4), "near", 4.5f},
        {layerBit(7), nullptr, 0},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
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
    ASSERT_TRUE(physics().raycast({0, 0, 20}, Vec3::back(), 10, hit, layerBit(4)));
    EXPECT_EQ(hit.gameObject, &far);
    EXPECT_EQ(hit.rigidbody, far.getComponent<Rigidbody>());

    GameObject* near = w->find("near");
    near->getComponent<BoxCollider>()->setEnabled(false);
    ASSERT_TRUE(physics().raycast({0, 0, 0}, Vec3::forward(), 100, hit));
    EXPECT_EQ(hit.gameObject->name(), "middle");
    near->getComponent<BoxCollider>()->setEnabled(true);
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
