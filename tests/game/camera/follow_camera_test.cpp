/*
 * Drives the follow camera through simulated frames and reads back its position, offsets and
 * flags. A small fixture builds a world with one camera and an optional anchor; the tests post
 * touch or stick events, advance the world and compare. Events take effect in the next frame,
 * while the orbit moves per physics step, so checks of exact decay count physics steps instead of
 * seconds. Tests of dragging and settling first let the opening hold pass, since the camera stands
 * still until then.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/camera_view.h"
#include "engine/render/screen.h"
#include "game/camera/CameraSmoothFollowWithRotation.h"
#include "support/test_world.h"

using game::CameraSmoothFollowWithRotation;
using rexo::InputEvent;
using rexo::Vec2;
using rexo::Vec3;
using rexo::testing::TestWorld;

namespace {
constexpr int64_t kFinger = 7;

// A 1280 x 720 screen (drag region x 128..1138, y 90..648), a camera with the follow script and an anchor.
struct Rig {
    // The world has to stay the first member: the references below are initialised from it, in
    // order of declaration.
    TestWorld w;
    rexo::Input& input = w->subsystem<rexo::Input>();
    rexo::GameObject& anchor = w.make("anchor");
    rexo::GameObject& cameraObject = w.make("camera");
    rexo::Camera& camera = cameraObject.addComponent<rexo::Camera>();
    CameraSmoothFollowWithRotation& follow = cameraObject.addComponent<CameraSmoothFollowWithRotation>();

    // Without an anchor, _tFreeHandView stays unset, which is the case WithoutAnAnchorNeverMoves
    // needs.
    explicit Rig(bool withAnchor = true) {
        input.setSurfaceSize(1280, 720);
        cameraObject.transform().setPosition({3, 4, -20});
        if (withAnchor) follow._tFreeHandView = &anchor.transform();
    }
    // Gets past the opening hold: the first test finds ShownFull still false after 0.25 s and true
    // after 0.35 s.
    void release() { w.runFor(0.35f); }
    // Applied at the start of the next frame.
    void touch(InputEvent::Type type, Vec2 at) { input.post(InputEvent::pointer(type, kFinger, at)); }
    // Runs frames until exactly n more physics steps have passed.
    void physicsSteps(int n) {
        // A physics step is 0.02 s. The small subtraction absorbs rounding in the summed clock:
        // from 0.34 with n = 1 the loop ends at 0.36, even if the sum falls a hair short, instead
        // of running one step too many.
        const double until = w->clock().fixedTime() + n * 0.02 - 1e-4;
        while (w->clock().fixedTime() < until) w.step();
    }
};
}  // namespace

TEST(FollowCamera, HeldForTheFirstStepsThenFollows) {
    Rig rig;
    const Vec3 start = rig.cameraObject.transform().position();
    rig.w.runFor(0.25f);
    EXPECT_FALSE(rig.follow.ShownFull);
    EXPECT_EQ(rig.cameraObject.transform().position(), start);
    rig.w.runFor(0.1f);
    EXPECT_TRUE(rig.follow.ShownFull);
    // The fixture sets only _tFreeHandView, so target shows that the script took the anchor over
    // by itself.
    EXPECT_EQ(rig.follow.target.get(), &rig.anchor.transform());
    rig.w.runFor(0.1f);
    EXPECT_NE(rig.cameraObject.transform().position(), start);
}

TEST(FollowCamera, WithoutAnAnchorNeverMoves) {
    Rig rig(false);
    const Vec3 start = rig.cameraObject.transform().position();
    // Two seconds is far longer than the opening hold, so standing still here comes from the
    // missing anchor.
    rig.w.runFor(2.0f);
    EXPECT_EQ(rig.cameraObject.transform().position(), start);
}

TEST(FollowCamera, SettlesBehindTheAnchorAtItsHeading) {
    Rig rig;
    rig.anchor.transform().setPosition({10, 2, 10});
    rig.anchor.transform().setEulerAngles({0, 90, 0});
    rig.release();
    // The camera eases towards its place, so it gets ample time before positions are compared.
    rig.w.runFor(20.0f);
    const Vec3 cam = rig.cameraObject.transform().position();
    EXPECT_NEAR(cam.y, 2 + 5.5f, 0.05f);
    EXPECT_NEAR(rig.cameraObject.transform().eulerAngles().y, 80, 1.0f);  // heading 90 - offset 10
    // Behind the anchor: the anchor is ahead of the camera.
    const Vec3 toAnchor = rig.anchor.transform().position() - cam;
    // Forward has length one, so this bounds the cosine of the angle between view and anchor:
    // above 0.9 means within about 26 degrees.
    EXPECT_GT(Vec3::dot(toAnchor, rig.cameraObject.transform().forward()), 0.9f * toAnchor.length());
    EXPECT_LT(Vec3(toAnchor.x, 0, toAnchor.z).length(), 15.0f);
}

TEST(FollowCamera, DragStartsOnlyStrictlyInsideTheRegion) {
    const struct {
        Vec2 at;
        bool drags;
    } cases[] = {
        {{640, 360}, true},   {{128, 360}, false}, {{129, 360}, true},
        {{1138, 360}, false}, {{1137, 360}, true}, {{640, 90}, false},
        {{640, 91}, true},    {{640, 648}, false}, {{640, 647}, true},
    };
    // Each bound is tried on the edge and one pixel inside it. A fresh rig per case keeps one
    // case's drag from carrying into the next.
    for (const auto& c : cases) {
        Rig rig;
        rig.release();
        rig.touch(InputEvent::Type::PointerDown, c.at);
        rig.physicsSteps(1);
        EXPECT_EQ(rig.follow.isSingleTouch, c.drags) << c.at;
    }
}

TEST(FollowCamera, DragTurnsTheOffsetAndGlidesOutAfterRelease) {
    Rig rig;
    rig.release();
    rig.touch(InputEvent::Type::PointerDown, {600, 360});
    rig.physicsSteps(1);
    rig.touch(InputEvent::Type::PointerMove, {650, 360});
    rig.physicsSteps(1);
    // The damping already applies in the step that reads the move: 50 pixels * 0.1 = 5, then * 0.9
    // = 4.5.
    EXPECT_NEAR(rig.follow.xOffset, 50 * 0.1f * 0.9f, 1e-4f);
    rig.touch(InputEvent::Type::PointerUp, {650, 360});
    rig.physicsSteps(1);
    EXPECT_FALSE(rig.follow.isSingleTouch);

    const float last = rig.follow.xOffset, heading = rig.follow.rotationOffSet.y;
    rig.physicsSteps(5);
    EXPECT_NEAR(rig.follow.xOffset, last * std::pow(0.9f, 5), 1e-4f);
    float turned = 0;
    // The sum starts at n = 1 because each step damps the offset before turning by it. With last =
    // 4.05 the five steps turn 4.05 * 3.686, about 14.9 degrees, and a positive offset lowers the
    // heading.
    for (int n = 1; n <= 5; ++n) turned += last * std::pow(0.9f, n);
    EXPECT_NEAR(rig.follow.rotationOffSet.y, heading - turned, 1e-3f);
}

TEST(FollowCamera, TouchInTheLeftTenthCancelsTheDragButTheGlideRuns) {
    Rig rig;
    rig.release();
    rig.touch(InputEvent::Type::PointerDown, {600, 360});
    rig.physicsSteps(1);
    rig.touch(InputEvent::Type::PointerMove, {700, 360});
    rig.physicsSteps(1);
    rig.touch(InputEvent::Type::PointerMove, {60, 360});  // into the left tenth
    rig.physicsSteps(1);
    EXPECT_FALSE(rig.follow.isSingleTouch);
    const float offset = rig.follow.xOffset, heading = rig.follow.rotationOffSet.y;
    // Had the jump from 700 to 60 counted as a drag, its -640 pixels * 0.1 = -64 would have made
    // the offset negative.
    EXPECT_GT(offset, 0);
    rig.touch(InputEvent::Type::PointerMove, {100, 360});  // moving there does not orbit
    rig.physicsSteps(1);
    // The 40 pixel move would add 4 if it still orbited; plain decay shows that it is ignored.
    EXPECT_NEAR(rig.follow.xOffset, offset * 0.9f, 1e-4f);
    EXPECT_LT(rig.follow.rotationOffSet.y, heading);
}

TEST(FollowCamera, DraggingFarUpOrDownHoldsTheHeightWithinZeroToTen) {
    const struct {
        float toY;
        float height;
    } cases[] = {{640, 0.0f}, {100, 10.0f}};
    for (const auto& c : cases) {
        Rig rig;
        rig.release();
        rig.touch(InputEvent::Type::PointerDown, {640, 360});
        // Each move covers a quarter of the remaining way (360, 430, 482.5 and so on towards 640),
        // so the finger approaches the goal without overshooting and stays inside the drag region.
        for (float y = 360; std::fabs(y - c.toY) > 1; y += (c.toY - y) / 4) {
            rig.touch(InputEvent::Type::PointerMove, {640, y});
            rig.physicsSteps(1);
        }
        rig.physicsSteps(30);
        // Exact equality is possible because the height rests on its limit instead of merely
        // approaching it.
        EXPECT_EQ(rig.follow.height, c.height);
    }
}

// At 100 frames per second only every other frame runs a physics step; a touch that begins in a frame
// without one still starts the drag.
TEST(FollowCamera, PressInAFrameWithoutAPhysicsStepIsNotLost) {
    Rig rig;
    rig.release();
    // With 0.01 s frames, the frame after one that stepped runs no step.
    double before;
    // Ends right after a frame that stepped, which leaves the next 0.01 s frame only half of a
    // 0.02 s step.
    do {
        before = rig.w->clock().fixedTime();
        rig.w->frame(0.01f);
    } while (rig.w->clock().fixedTime() == before);
    before = rig.w->clock().fixedTime();
    rig.input.post(InputEvent::pointer(InputEvent::Type::PointerDown, kFinger, {640, 360}));
    rig.w->frame(0.01f);
    // Guards the premise: if this frame had run a physics step, the check below would prove
    // nothing.
    ASSERT_EQ(rig.w->clock().fixedTime(), before);
    rig.w->frame(0.01f);
    EXPECT_TRUE(rig.follow.isSingleTouch);
}

TEST(FollowCamera, LayersEightToElevenAreDrawnUpTo200Units) {
    Rig rig;
    // One step runs before the view is taken, so that what the script sets up at its start is in
    // place. The camera then goes to the origin unrotated, which puts the test points straight
    // ahead.
    rig.w.step();
    rig.cameraObject.transform().setPosition({0, 0, 0});
    rig.cameraObject.transform().setRotation({});
    const rexo::CameraView view = rexo::CameraView::of(rig.camera);
    for (int layer : {8, 9, 10, 11}) {
        EXPECT_TRUE(view.sees(layer, {0, 0, 150}, 1)) << layer;
        EXPECT_FALSE(view.sees(layer, {0, 0, 250}, 1)) << layer;
    }
    // The counter-check: other layers are still seen at 250, so it is the layer's own limit that
    // hides the four above.
    for (int layer : {0, 7, 12, 15}) EXPECT_TRUE(view.sees(layer, {0, 0, 250}, 1)) << layer;
}

TEST(FollowCamera, TheRightStickOrbitsAndGlidesOutOnRelease) {
    Rig rig;
    rig.release();
    const float heading = rig.follow.rotationOffSet.y;
    rig.input.post(InputEvent::gamepadAxis(rexo::GamepadAxis::RightX, 1));
    rig.physicsSteps(10);
    EXPECT_LT(rig.follow.rotationOffSet.y, heading - 5);
    rig.input.post(InputEvent::gamepadAxis(rexo::GamepadAxis::RightX, 0));
    // The stick is back at zero for one step before the offset is read, so the three steps that
    // follow are pure decay.
    rig.physicsSteps(1);
    const float offset = rig.follow.xOffset;
    rig.physicsSteps(3);
    EXPECT_NEAR(rig.follow.xOffset, offset * std::pow(0.9f, 3), 1e-4f);
}
