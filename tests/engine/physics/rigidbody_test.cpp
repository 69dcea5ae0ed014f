/*
 * Drives rigid bodies through forces, explosions, constraints, drag and kinematic moves, and
 * compares the motion with values worked out by hand. Each test sets up its bodies, applies a
 * push, runs fixed steps of 0.02 s and reads velocity or position back. Pushes are queued before a
 * step and show in the velocity after it.
 */
#include "engine/physics/rigidbody.h"

#include "physics_fixture.h"

namespace rexo::testing {
namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, ForcePushesBoxAlongItsDirectionAndItComesToRest) {
    ground();
    GameObject& crate = dynamicBox("crate", {0, 0.5f, 0});
    auto& rb = *crate.getComponent<Rigidbody>();
    // Lets the crate settle first, so that the start position is one at rest.
    steps(10);
    Vec3 start = crate.transform().position();

    // As a continuous force on 1 kg for 0.02 s this adds 12 units/s, about 8.5 along each axis.
    // Friction takes part of it, hence the loose bound of 5.
    rb.addForce(Vec3{1, 0, 1}.normalized() * 600.0f);
    steps(1);
    EXPECT_GT(rb.velocity().x, 5.0f);
    EXPECT_NEAR(rb.velocity().x, rb.velocity().z, 0.1f);

    // Six seconds are enough for friction to stop the crate and for the body to fall asleep.
    steps(300);
    Vec3 moved = crate.transform().position() - start;
    EXPECT_GT(moved.x, 1.0f);
    EXPECT_NEAR(moved.x, moved.z, 0.1f);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
    EXPECT_LT(rb.velocity().length(), 0.01f);
    EXPECT_TRUE(rb.isSleeping());
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityByTheirRule) {
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // of a 2 kg body pushed with 10 along x, after one 0.02 s step
    };
    // For 2 kg, a force gives 10 / 2 * 0.02 = 0.1 and an acceleration 0.2, while an impulse gives
    // 5 and a velocity change 10, both regardless of the step length.
    const Case cases[] = {
        {ForceMode::Force, 10.0f / 2 * 0.02f},
        {ForceMode::Acceleration, 10.0f * 0.02f},
        {ForceMode::Impulse, 10.0f / 2},
        {ForceMode::VelocityChange, 10.0f},
    };
    physics().setGravity({});
    for (const Case& c : cases) {
        auto& rb = body(box("b", {0, 10, 0}), 2);
        rb.addForce({10, 0, 0}, c.mode);
        steps(1);
        EXPECT_NEAR(rb.velocity().x, c.expectedSpeed, 1e-3f) << static_cast<int>(c.mode);
        steps(1);
        // A continuous force lasts one step; nothing more is added later.
        EXPECT_NEAR(rb.velocity().x, c.expectedSpeed, 1e-3f) << static_cast<int>(c.mode);
        // The next body is made at the same place and would otherwise overlap this one and be
        // pushed away.
        w->destroyImmediate(rb.gameObject());
    }
}

TEST_F(RigidbodyTest, ExplosionFallsOffLinearlyAndLifts) {
    // With no gravity, the velocities after the step come from the explosion alone, so the outside
    // body can be compared with exactly zero.
    physics().setGravity({});
    auto& near = body(box("near", {2, 0, 0}));
    auto& far = body(box("far", {6, 0, 0}));
    auto& outside = body(box("outside", {9, 0, 0}));
    for (Rigidbody* rb : {&near, &far, &outside})
        rb->addExplosionForce(100, {0, 0, 0}, 8, 0, ForceMode::VelocityChange);
    steps(1);
    // The strength falls with the distance to the body's centre: 100 * (1 - 2/8) = 75 here and 100
    // * (1 - 6/8) = 25 for the next. At 9 units the body is beyond the radius of 8 and gets
    // nothing.
    EXPECT_NEAR(near.velocity().x, 75.0f, 0.01f);
    EXPECT_NEAR(far.velocity().x, 25.0f, 0.01f);
    EXPECT_EQ(outside.velocity(), Vec3{});

    auto& lifted = body(box("lifted", {-20, 0, 0}));
    lifted.addExplosionForce(100, {-24, 0, 0}, 8, 4, ForceMode::VelocityChange);
    steps(1);
    EXPECT_NEAR(lifted.velocity().x, lifted.velocity().y,
                0.01f);  // centre lowered by 4 at 4 away: 45 degrees
    // Lowering the centre changes only the direction. The strength still uses the true distance,
    // 100 * (1 - 4/8) = 50; the lowered centre is 5.66 away and would give about 29.
    EXPECT_NEAR(lifted.velocity().length(), 50.0f, 0.01f);
}

TEST_F(RigidbodyTest, ConstraintsGravityAndDrag) {
    auto& frozen = body(box("frozen", {0, 5, 0}));
    // Gravity stays on for this body, so only the frozen axis holds it at y = 5, while z remains
    // free to cover 3 units in the second.
    frozen.setConstraints(kFreezePositionY | kFreezeRotation);
    frozen.addForce({0, 0, 3}, ForceMode::VelocityChange);
    auto& floating = body(box("floating", {5, 5, 0}));
    floating.setUseGravity(false);
    auto& dragged = body(box("dragged", {10, 5, 0}));
    dragged.setUseGravity(false);
    dragged.setDrag(1);
    dragged.setVelocity({1, 0, 0});
    steps(50);  // one second
    EXPECT_NEAR(frozen.transform().position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(frozen.transform().position().z, 3.0f, 0.01f);
    EXPECT_NEAR(floating.transform().position().y, 5.0f, 1e-4f);
    // Drag 1 for one second leaves e^-1 = 0.368 of the speed. Cutting 2% in each of 50 steps gives
    // 0.364, which the tolerance also accepts.
    EXPECT_NEAR(dragged.velocity().x, std::exp(-1.0f), 0.01f);
}

TEST_F(RigidbodyTest, KinematicMoverPushesAndIgnoresGravity) {
    ground();
    GameObject& crate = dynamicBox("crate", {3, 0.5f, 0});
    GameObject& plough = box("plough", {0, 1, 0}, {1, 2, 4});
    auto& mover = body(plough);
    mover.setKinematic(true);
    for (int i = 0; i < 100; ++i) {
        // Each target starts from the position reached so far, so arriving at 100 * 0.05 = 5.0
        // requires every step to complete its move.
        mover.movePosition(plough.transform().position() + Vec3{0.05f, 0, 0});
        steps(1);
    }
    EXPECT_NEAR(plough.transform().position().x, 5.0f, 1e-3f);
    EXPECT_NEAR(plough.transform().position().y, 1.0f, 1e-4f);
    // The plough's front ends at x = 5.5, so a crate flush against it has its centre near 6; the
    // bound leaves some slack.
    EXPECT_GT(crate.transform().position().x, 5.4f);  // pushed ahead of the plough
}

}  // namespace
}  // namespace rexo::testing
