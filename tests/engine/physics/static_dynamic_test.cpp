// Colliders without a body are static; bodies added or removed at run time switch them.
#include "physics_fixture.h"

namespace rexo::testing {
namespace {

using StaticDynamicTest = PhysicsTest;

// The link between collider and body is checked straight after the add and straight after the
// removal, before another step runs, so neither change may wait for the simulation.
TEST_F(StaticDynamicTest, PropBecomesDynamicWithABodyAndStaticWithout) {
    GameObject& prop = box("prop", {0, 5, 0});
    steps(20);
    EXPECT_EQ(prop.transform().position(), (Vec3{0, 5, 0}));  // static: does not fall

    auto& rb = prop.addComponent<Rigidbody>();
    EXPECT_EQ(prop.getComponent<BoxCollider>()->attachedRigidbody(), &rb);
    steps(50);
    float fallen = prop.transform().position().y;
    EXPECT_LT(fallen, 1.0f);

    w->destroyImmediate(rb);
    EXPECT_EQ(prop.getComponent<BoxCollider>()->attachedRigidbody(), nullptr);
    steps(20);
    // Compared exactly, since a tolerance would hide a prop that still creeps after its body is
    // gone.
    EXPECT_EQ(prop.transform().position().y, fallen);  // static again, where it stood

    // A falling body lands on the prop now that it is static.
    GameObject& ball = dynamicBox("ball", {0, fallen + 3, 0});
    steps(100);
    // Two unit boxes rest half + half = 1 apart, centre to centre, so the ball dropped from 3
    // above must stop 1 above the prop.
    EXPECT_NEAR(ball.transform().position().y, fallen + 1, 0.05f);
}

TEST_F(StaticDynamicTest, DelayedRemovalOfTheBodyLeavesTheColliders) {
    ground();
    GameObject& prop = dynamicBox("prop", {0, 0.5f, 0});
    w->destroy(*prop.getComponent<Rigidbody>(), 3.0f);
    // The removal is due at 3 s: 2.9 s is just short of it, and the further 0.2 s brings the time
    // to 3.1 s.
    w.runFor(2.9f);
    EXPECT_NE(prop.getComponent<Rigidbody>(), nullptr);
    w.runFor(0.2f);
    EXPECT_EQ(prop.getComponent<Rigidbody>(), nullptr);
    ASSERT_NE(prop.getComponent<BoxCollider>(), nullptr);
    EXPECT_EQ(physics().bodyCount(), 0u);
    // The ground's collider and the prop's; neither has a body any more.
    EXPECT_EQ(physics().colliderCount(), 2u);
}

TEST_F(StaticDynamicTest, MovingTransformsMovesBodies) {
    GameObject& wall = box("wall", {0, 0, 10});
    RaycastHit hit;
    ASSERT_TRUE(physics().raycast({0, 0, 0}, Vec3::forward(), 50, hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    // No step runs between this move and the next ray, so the query itself must see the new place:
    // 20 less the half size 0.5 gives 19.5.
    wall.transform().setPosition({0, 0, 20});
    ASSERT_TRUE(physics().raycast({0, 0, 0}, Vec3::forward(), 50, hit));
    EXPECT_NEAR(hit.distance, 19.5f, 1e-3f);

    ground();
    GameObject& crate = dynamicBox("crate", {0, 0.5f, 0});
    steps(200);
    // Without this the fall below would not prove that a teleport wakes a sleeping body.
    ASSERT_TRUE(crate.getComponent<Rigidbody>()->isSleeping());
    crate.transform().setPosition({5, 4, 0});  // teleport, wakes it
    steps(100);
    EXPECT_NEAR(crate.transform().position().x, 5.0f, 1e-3f);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
}

TEST_F(StaticDynamicTest, ChildCollidersMoveWithTheParentBody) {
    ground();
    GameObject& cart = box("cart", {0, 3, 0}, {2, 1, 2});
    GameObject& mast = box("mast", {}, {0.5f, 3, 0.5f});
    mast.transform().setParent(&cart.transform(), false);
    mast.transform().setLocalPosition({0, 2, 0});
    // The body arrives after the parenting, so it must take over the collider already on the
    // child.
    auto& rb = body(cart, 4);
    EXPECT_EQ(mast.getComponent<BoxCollider>()->attachedRigidbody(), &rb);
    steps(150);
    EXPECT_NEAR(cart.transform().position().y, 0.5f, 0.05f);
    // The mast stays 2 above the cart's 0.5; half its height of 3 then puts its top at 2.5 + 1.5 =
    // 4, where the ray lands.
    EXPECT_NEAR(mast.transform().position().y, 2.5f, 0.05f);
    RaycastHit hit;
    ASSERT_TRUE(physics().raycast({0, 10, 0}, Vec3::down(), 20, hit));
    EXPECT_EQ(hit.gameObject, &mast);
    EXPECT_EQ(hit.rigidbody, &rb);
    EXPECT_NEAR(hit.point.y, 4.0f, 0.06f);
}

// Bullet hears only of the transforms that moved: moves through an ancestor without physics, a solid
// collider moved under its body, and a collider destroyed after its move must all be handled.
TEST_F(StaticDynamicTest, MovesReachBulletHoweverTheyHappen) {
    GameObject& holder = w->createObject("holder");
    GameObject& wall = box("wall", {0, 0, 10});
    wall.transform().setParent(&holder.transform());
    RaycastHit hit;
    ASSERT_TRUE(physics().raycast({0, 0, 0}, Vec3::forward(), 50, hit));
    holder.transform().setPosition({0, 0, 10});
    ASSERT_TRUE(physics().raycast({0, 0, 0}, Vec3::forward(), 50, hit));
    EXPECT_NEAR(hit.distance, 19.5f, 1e-3f);

    GameObject& cart = box("cart", {30, 0, 0}, {2, 1, 2});
    GameObject& mast = box("mast", {}, {0.5f, 3, 0.5f});
    mast.transform().setParent(&cart.transform(), false);
    auto& rb = body(cart, 4);
    // Kinematic holds the cart at y = 0 with no ground below, so raising the mast to local 5 puts
    // its top at 5 + 1.5 = 6.5 instead of 1.5.
    rb.setKinematic(true);
    steps(1);
    mast.transform().setLocalPosition({0, 5, 0});
    steps(1);
    ASSERT_TRUE(physics().raycast({30, 20, 0}, Vec3::down(), 30, hit));
    EXPECT_EQ(hit.gameObject, &mast);
    EXPECT_NEAR(hit.point.y, 6.5f, 0.06f);

    // Neither a step nor a query runs between the move and the destruction. The cart at x = 30 is
    // clear of the ray, so a hit could only be the destroyed wall.
    wall.transform().setPosition({0, 0, 5});
    w->destroyImmediate(wall);
    EXPECT_FALSE(physics().raycast({0, 0, 0}, Vec3::forward(), 50, hit));
    steps(1);
}

}  // namespace
}  // namespace rexo::testing
