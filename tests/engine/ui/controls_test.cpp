// The on-screen stick, on-screen control buttons and the scroll bar.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/ui/ui_fixture.h"

namespace rexo {
namespace {

using ui::Place;

class ControlsTest : public ::testing::Test, public testing::UiFixture {
  protected:
    // A 200-unit stick centred at (200, 200) with a 90-unit knob: radius 55.
    Joystick& stick() {
        // Built on first use, so tests that never call this have no movement stick in their scene.
        if (!stick_) stick_ = &ui::joystick(*root, "Stick", Place::at({0, 0}, {100, 100}, {200, 200}));
        return *stick_;
    }
    Sticks& sticks() { return w->subsystem<Sticks>(); }
    Joystick* stick_ = nullptr;
};

TEST_F(ControlsTest, StickAxesFollowTheDragAndClamp) {
    stick();
    down({200, 200}, 5);
    w.step();
    EXPECT_FLOAT_EQ(input().axis("Horizontal"), 0);
    // Axis values are the offset from the centre divided by the radius of 55, so 27.5 units give
    // 0.5. Beyond the rim only the direction counts: (−300, 300) becomes a vector of length 1 with
    // both parts at √0.5.
    struct Case {
        Vec2 at;
        float h, v;
    } cases[] = {
        {{200 + 27.5f, 200}, 0.5f, 0},
        {{200, 200 - 55}, 0, -1},
        {{200 + 500, 200}, 1, 0},  // far outside: clamped to the rim
        {{200 - 300, 200 + 300}, -std::sqrt(0.5f), std::sqrt(0.5f)},
    };
    for (const Case& c : cases) {
        move(c.at, 5);
        w.step();
        EXPECT_NEAR(input().axis("Horizontal"), c.h, 1e-4) << c.at;
        EXPECT_NEAR(input().axis("Vertical"), c.v, 1e-4) << c.at;
        EXPECT_LE(stick().value().length(), 1.0001f);
    }
    // The release happens far from the stick and must still end the drag, since the pointer was
    // captured on pressing.
    up({100, 500}, 5);
    w.step();
    EXPECT_FLOAT_EQ(input().axis("Horizontal"), 0);
    EXPECT_FLOAT_EQ(input().axis("Vertical"), 0);
    EXPECT_EQ(stick().knob->anchoredPosition(), Vec2{});
}

TEST_F(ControlsTest, StickFlagsForTheLookRigs) {
    stick();
    w.step();
    EXPECT_FALSE(sticks().PointerMove);
    down({900, 400}, 1);  // the look finger first, then the stick finger
    down({210, 200}, 2);
    w.step();
    EXPECT_TRUE(sticks().PointerMove);
    EXPECT_TRUE(sticks().Isdraging);
    // The pointer posted as 2 holds the stick but is reported as 1. The same numbering applies to
    // isPointerOverInterface below, where 1 is the stick finger and 0 the look finger.
    EXPECT_EQ(sticks().stickFingerId, 1);
    testing::TestWorld other;
    EXPECT_FALSE(other->subsystem<Sticks>().Isdraging) << "the flags are this world's";
    EXPECT_TRUE(input().isPointerOverInterface(1));
    EXPECT_FALSE(input().isPointerOverInterface(0));
    up({210, 200}, 2);
    w.step();
    EXPECT_FALSE(sticks().PointerMove);
    EXPECT_FALSE(sticks().Isdraging);
    EXPECT_EQ(sticks().stickFingerId, -1);
}

TEST_F(ControlsTest, CameraStickFeedsTheCameraAxesOnly) {
    Joystick& cam =
        ui::joystick(*root, "CamStick", Place::at({1, 0}, {-100, 100}, {200, 200}),
                     {{"Horizontal2", "Camera X", "CameraX"}, {"Vertical2", "Camera Y", "CameraY"}, false});
    w.step();
    // The stick's centre is 200 units in from the right edge of a 1280-wide screen. Pressing 55
    // above it is a full push upwards.
    down({1280 - 200, 200 + 55});
    w.step();
    EXPECT_FALSE(sticks().Isdraging);
    EXPECT_TRUE(sticks().PointerMove);
    for (const char* a : {"Vertical2", "Camera Y", "CameraY"}) EXPECT_FLOAT_EQ(input().axis(a), 1) << a;
    EXPECT_FLOAT_EQ(input().axis("Vertical"), 0);
    // Neither a pointer release nor a step follows, so deactivating alone has to reset the axes
    // and flags.
    cam.gameObject().setActive(false);  // hiding a held stick releases it
    EXPECT_FLOAT_EQ(input().axis("CameraY"), 0);
    EXPECT_FALSE(sticks().PointerMove);
}

TEST_F(ControlsTest, ControlButtonHoldsItsVirtualButton) {
    ui::controlButton(*root, "FireBtn", Place::at({1, 0}, {-50, 50}, {150, 150}));
    w.step();
    // The button is 150 wide with a margin of 50, so its centre is 50 + 75 = 125 from both edges.
    // An object named "FireBtn" drives the virtual button "Fire".
    down({1280 - 125, 125});
    w.step();
    EXPECT_TRUE(input().buttonDown("Fire"));
    // The down state lasts one step, while the held state goes on until the release.
    w.step();
    EXPECT_TRUE(input().button("Fire"));
    EXPECT_FALSE(input().buttonDown("Fire"));
    up({1280 - 125, 125});
    w.step();
    EXPECT_TRUE(input().buttonUp("Fire"));
    EXPECT_FALSE(input().button("Fire"));
}

TEST_F(ControlsTest, ScrollBarValueClampsAndFollowsThePointer) {
    // Track 400 wide from x 440 to 840 at y 100; handle 0.25 of it, so it travels 300.
    ScrollBar& bar =
        ui::scrollBar(*root, "Scroll", Place::at({0.5f, 0}, {0, 80}, {400, 40}), {.handleSize = 0.25f});
    std::vector<float> seen;
    bar.onValueChanged = [&](float v) { seen.push_back(v); };
    bar.setValue(4.0f / 15);
    EXPECT_NEAR(bar.value(), 0.2667f, 1e-4);
    bar.setValue(1.5f);
    EXPECT_EQ(bar.value(), 1);
    // The handle takes a quarter of the track, so at value 1 its left edge is at 0.75.
    EXPECT_EQ(bar.handle->anchorMin.x, 0.75f);
    bar.setValue(-1);
    EXPECT_EQ(bar.value(), 0);
    w.step();
    // The handle is 100 wide, so its centre travels from 490 to 790. Pressing at 640 gives 150 /
    // 300 = 0.5.
    down({440 + 50 + 150, 100});  // the track's middle: the handle centre jumps there
    w.step();
    EXPECT_NEAR(bar.value(), 0.5f, 1e-4);
    move({440 + 50 + 225, 100});
    w.step();
    EXPECT_NEAR(bar.value(), 0.75f, 1e-4);
    up({440 + 50 + 225, 100});
    w.step();
    // Three calls to setValue and two pointer positions. Clamped values are reported too, and the
    // release adds nothing.
    EXPECT_EQ(seen.size(), 5u);
}

}  // namespace
}  // namespace rexo
