/*
 * Checks rotations, angles, vectors, matrices and colours against values worked out by hand or
 * composed from simpler calls, so that a change of axis, sign or order convention shows up. The
 * tests share no state and can run in any order. Vectors are compared per component through
 * expectNear, while rotations are compared by the angle between them, because different Euler
 * triples can describe the same rotation.
 */
#include <gtest/gtest.h>

#include "engine/math/color.h"
#include "engine/math/mat4.h"
#include "engine/math/mathf.h"

using namespace rexo;

namespace {
void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Rotation, PositiveYawTurnsForwardToRight) {
    expectNear(Quat::euler(0, 90, 0) * Vec3::forward(), Vec3::right());
    expectNear(Quat::angleAxis(90, Vec3::up()) * Vec3::forward(), Vec3::right());
    // Positive pitch tilts forward downwards; positive roll turns right towards up.
    expectNear(Quat::euler(90, 0, 0) * Vec3::forward(), Vec3::down());
    expectNear(Quat::euler(0, 0, 90) * Vec3::right(), Vec3::up());
}

TEST(Rotation, EulerComposesRollPitchYawAboutWorldAxes) {
    Quat q = Quat::euler(30, 45, 60);
    // The right-most factor acts first: roll about forward, then pitch about right, then yaw about
    // up, each about a fixed world axis.
    Quat expected = Quat::angleAxis(45, Vec3::up()) * Quat::angleAxis(30, Vec3::right()) *
                    Quat::angleAxis(60, Vec3::forward());
    EXPECT_NEAR(Quat::angle(q, expected), 0, 1e-3f);
    // eulerAngles may answer with another triple for the same rotation, so the round trip compares
    // rotations, not numbers.
    for (Vec3 e : {Vec3{30, 45, 60}, Vec3{0, 270, 0}, Vec3{350, 10, 5}, Vec3{10, 200, 300}}) {
        Vec3 back = Quat::euler(e).eulerAngles();
        EXPECT_NEAR(Quat::angle(Quat::euler(back), Quat::euler(e)), 0, 1e-2f) << e;
    }
    expectNear(Quat::euler(0, -90, 0).eulerAngles(), {0, 270, 0}, 1e-3f);
}

TEST(Rotation, LookRotationPointsZAlongForward) {
    for (Vec3 f : {Vec3{1, 0, 0}, Vec3{0, 0, -1}, Vec3{1, 1, 1}, Vec3{0.2f, -0.5f, 3}}) {
        Quat q = Quat::lookRotation(f);
        expectNear(q * Vec3::forward(), f.normalized());
        EXPECT_GT((q * Vec3::up()).y, -1e-4f);  // stays upright
    }
    expectNear(Quat::lookRotation(Vec3::up()) * Vec3::forward(), Vec3::up());  // degenerate up still works
}

TEST(Rotation, SlerpRotateTowardsAndAngle) {
    Quat a = Quat::euler(0, 0, 0), b = Quat::euler(0, 90, 0);
    EXPECT_NEAR(Quat::angle(a, b), 90, 1e-3f);
    EXPECT_NEAR(Quat::angle(a, Quat::slerp(a, b, 0.5f)), 45, 1e-2f);
    EXPECT_NEAR(Quat::angle(a, Quat::rotateTowards(a, b, 30)), 30, 1e-2f);
    // A step of 500 degrees, larger than the 90 that are left, ends on b and does not overshoot.
    EXPECT_NEAR(Quat::angle(b, Quat::rotateTowards(a, b, 500)), 0, 1e-2f);
    EXPECT_NEAR(Vec3::angle(Vec3::forward(), Vec3::right()), 90, 1e-4f);
}

TEST(Scalars, AnglesWrapTheShortWay) {
    struct Case {
        float a, b, t, lerp, delta;
    } cases[] = {
        {350, 10, 0.5f, 360, 20},
        {10, 350, 0.5f, 0, -20},
        {0, 180, 1, 180, 180},
        {90, -90, 0.5f, 180, 180},
    };
    for (const Case& c : cases) {
        // An exact half turn counts as positive: from 90 to -90 gives +180, not -180.
        EXPECT_NEAR(mathf::deltaAngle(c.a, c.b), c.delta, 1e-4f) << c.a << "->" << c.b;
        // Both sides are wrapped because lerpAngle may leave 0..360: halfway from 350 to 10 is 350
        // + 20 * 0.5 = 360, the same as 0.
        EXPECT_NEAR(mathf::repeat(mathf::lerpAngle(c.a, c.b, c.t), 360), mathf::repeat(c.lerp, 360), 1e-3f);
    }
}

TEST(Vectors, ClampProjectAndRotateTowards) {
    expectNear(Vec3::clampMagnitude({3, 4, 0}, 1), {0.6f, 0.8f, 0});
    expectNear(Vec3::clampMagnitude({0.3f, 0, 0}, 1), {0.3f, 0, 0});
    // The axis need not have unit length: 6 / 4 * 2 = 3 along y.
    expectNear(Vec3::project({2, 3, 4}, {0, 2, 0}), {0, 3, 0});
    expectNear(Vec3::projectOnPlane({2, 3, 4}, {0, 1, 0}), {2, 0, 4});
    // The step is given in radians, although Vec3::angle answers in degrees.
    Vec3 r = Vec3::rotateTowards(Vec3::forward(), Vec3::right(), 45 * mathf::kDeg2Rad, 0);
    EXPECT_NEAR(Vec3::angle(r, Vec3::forward()), 45, 1e-3f);
    EXPECT_NEAR(r.x, std::sqrt(0.5f), 1e-4f);
}

TEST(Matrices, TrsInverseAndProjection) {
    Mat4 m = Mat4::trs({1, 2, 3}, Quat::euler(10, 20, 30), {2, 2, 2});
    expectNear(m.inverse().transformPoint(m.transformPoint({4, 5, 6})), {4, 5, 6}, 1e-3f);
    // A point straight ahead lands in the middle of the view; +x lands on the right.
    Mat4 p = Mat4::perspective(60, 16.0f / 9, 0.3f, 1000);
    // Depth is compared with itself, so only x and y are tested.
    expectNear(p.project({0, 0, 10}), {0, 0, p.project({0, 0, 10}).z});
    EXPECT_GT(p.project({1, 0, 10}).x, 0);
}

TEST(Colors, ParseHex) {
    // Alpha 0x80 is 128 of 255, slightly more than a half.
    EXPECT_EQ(Color::fromHex("#FF000080").value(), Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(Color::fromHex("00ff00").value(), Color(0, 1, 0, 1));
    EXPECT_FALSE(Color::fromHex("#12345").has_value());
    EXPECT_FALSE(Color::fromHex("#GG0000").has_value());
}
