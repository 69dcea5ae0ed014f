/*
 * Checks what the input system reports frame by frame for keys, named buttons, axes, touches, SDL
 * events and replayed timelines. Posted events are queued and show in the readings after the next
 * step, so tests post, step, then read. Virtual buttons and axes are set directly and can be read
 * at once. Down and up readings last for a single frame, while held state stays until it is
 * released.
 */
#include "engine/input/input.h"
#include "engine/input/sdl_input.h"

#include <gtest/gtest.h>

#include <SDL_events.h>

#include "support/test_world.h"

namespace rexo {
namespace {

using T = InputEvent::Type;

// GoogleTest builds a new fixture for each test, so no key or touch is carried over from one test
// to another.
class InputTest : public ::testing::Test {
  protected:
    Input& input() { return w->subsystem<Input>(); }
    // finger is the id the platform would give, which differs from the small fingerId that the
    // readers see.
    void touch(T type, int64_t finger, Vec2 pos) { input().post(InputEvent::pointer(type, finger, pos)); }
    testing::TestWorld w;
};

TEST_F(InputTest, KeyPressLastsOneFrameAndReleaseIsSeenOnce) {
    input().post(InputEvent::keyDown(Key::Space));
    w.step();
    EXPECT_TRUE(input().keyDown(Key::Space));
    EXPECT_TRUE(input().key(Key::Space));
    EXPECT_TRUE(input().anyKeyDown());
    EXPECT_TRUE(input().buttonDown("Jump"));
    w.step();
    EXPECT_FALSE(input().keyDown(Key::Space));
    EXPECT_FALSE(input().buttonDown("Jump"));
    EXPECT_TRUE(input().key(Key::Space));
    EXPECT_TRUE(input().button("Jump"));
    input().post(InputEvent::keyUp(Key::Space));
    w.step();
    EXPECT_TRUE(input().keyUp(Key::Space));
    EXPECT_TRUE(input().buttonUp("Jump"));
    EXPECT_FALSE(input().key(Key::Space));
    w.step();
    EXPECT_FALSE(input().keyUp(Key::Space));
    EXPECT_FALSE(input().buttonUp("Jump"));
}

TEST_F(InputTest, PressAndReleaseBetweenFramesStillCountsOnce) {
    // Both edges fall in the same frame: down and up each read true, yet the key does not count as
    // held.
    input().post(InputEvent::keyDown(Key::LeftCtrl));
    input().post(InputEvent::keyUp(Key::LeftCtrl));
    w.step();
    EXPECT_TRUE(input().keyDown(Key::LeftCtrl));
    EXPECT_TRUE(input().keyUp(Key::LeftCtrl));
    EXPECT_FALSE(input().key(Key::LeftCtrl));
    EXPECT_TRUE(input().buttonDown("Fire"));
    EXPECT_TRUE(input().buttonUp("Fire"));
    EXPECT_FALSE(input().button("Fire"));
    w.step();
    EXPECT_FALSE(input().buttonDown("Fire"));
}

TEST_F(InputTest, BackKeyIsEscape) {
    input().post(InputEvent::keyDown(Key::Escape));
    w.step();
    EXPECT_TRUE(input().backPressed());
    w.step();
    EXPECT_FALSE(input().backPressed());
}

TEST_F(InputTest, AxesTakeTheStrongestSourceAndClamp) {
    struct Case {
        std::vector<Key> keys;
        float stick, onScreen, expected;
    } cases[] = {
        {{}, 0, 0, 0},
        {{Key::Right}, 0, 0, 1},
        {{Key::Left}, 0, 0, -1},
        {{Key::Left, Key::Right}, 0, 0, 0},  // opposite keys cancel
        {{Key::D, Key::Right}, 0, 0, 1},     // arrows and WASD do not add up
        {{}, 0.4f, -0.6f, -0.6f},
        {{}, 0, 3.5f, 1},
        {{}, 0, -2.0f, -1},
        {{Key::A}, 0.3f, 0, -1},
    };
    for (const Case& c : cases) {
        // A new world for each case, as keys are pressed here and not released.
        testing::TestWorld fresh;
        Input& in = fresh->subsystem<Input>();
        for (Key k : c.keys) in.post(InputEvent::keyDown(k));
        in.post(InputEvent::gamepadAxis(GamepadAxis::LeftX, c.stick));
        fresh.step();
        in.setVirtualAxis("Horizontal", c.onScreen);
        EXPECT_FLOAT_EQ(in.axis("Horizontal"), c.expected) << c.keys.size() << " keys, stick " << c.stick;
        EXPECT_FLOAT_EQ(in.axis("Vertical"), 0);
    }
}

TEST_F(InputTest, CameraAxesFollowTheRightStickAndMouseAxesTheMouse) {
    input().post(InputEvent::gamepadAxis(GamepadAxis::RightX, 0.5f));
    input().post(InputEvent::gamepadAxis(GamepadAxis::RightY, -0.25f));
    // The mouse axes read a tenth of the movement: (10, -20) becomes 1.0 and -2.0.
    input().post(InputEvent::mouseMove({110, 50}, {10, -20}));
    w.step();
    // These names are different spellings of one axis and must agree.
    for (const char* name : {"Horizontal2", "Camera X", "CameraX"})
        EXPECT_FLOAT_EQ(input().axis(name), 0.5f) << name;
    for (const char* name : {"Vertical2", "Camera Y", "CameraY"})
        EXPECT_FLOAT_EQ(input().axis(name), -0.25f) << name;
    EXPECT_FLOAT_EQ(input().axis("Mouse X"), 1.0f);
    EXPECT_FLOAT_EQ(input().axis("Mouse Y"), -2.0f);
    EXPECT_FLOAT_EQ(input().axis("No such axis"), 0);
    // Mouse axes report movement within the frame, so without a new event they fall back to 0,
    // whereas a stick reports a position.
    w.step();
    EXPECT_FLOAT_EQ(input().axis("Mouse X"), 0);
}

TEST_F(InputTest, TouchPhasesAcrossFrames) {
    touch(T::PointerDown, 7, {100, 100});
    w.step();
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().touches()[0].phase, TouchPhase::Began);
    // Platform finger 7 becomes fingerId 0, the lowest one free.
    EXPECT_EQ(input().touches()[0].fingerId, 0);
    w.step();
    EXPECT_EQ(input().touches()[0].phase, TouchPhase::Stationary);
    touch(T::PointerMove, 7, {130, 90});
    w.step();
    EXPECT_EQ(input().touches()[0].phase, TouchPhase::Moved);
    // The change since the last frame: 130 - 100 and 90 - 100.
    EXPECT_EQ(input().touches()[0].deltaPosition, Vec2(30, -10));
    // The release carries a position of its own, which the Ended touch takes over.
    touch(T::PointerUp, 7, {140, 90});
    w.step();
    EXPECT_EQ(input().touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(input().touches()[0].position, Vec2(140, 90));
    w.step();
    EXPECT_EQ(input().touchCount(), 0);
}

// A touch has one phase per frame, so unlike a key it cannot show both edges at once: the release
// is held back until the next frame.
TEST_F(InputTest, QuickTapBeginsOneFrameAndEndsTheNext) {
    touch(T::PointerDown, 1, {5, 5});
    touch(T::PointerUp, 1, {5, 5});
    w.step();
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().touches()[0].phase, TouchPhase::Began);
    w.step();
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().touches()[0].phase, TouchPhase::Ended);
    w.step();
    EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(InputTest, FingersTakeTheLowestFreeIdAndMultiTouchCanBeOff) {
    touch(T::PointerDown, 11, {1, 1});
    touch(T::PointerDown, 22, {2, 2});
    w.step();
    EXPECT_EQ(input().touches()[1].fingerId, 1);
    touch(T::PointerUp, 11, {1, 1});
    // The first step shows finger 11 as Ended and the second drops it, which frees id 0 for finger
    // 33.
    w.step(2);
    touch(T::PointerDown, 33, {3, 3});
    w.step();
    ASSERT_NE(input().findTouch(0), nullptr);
    EXPECT_EQ(input().findTouch(0)->position, Vec2(3, 3));

    // Turning multi-touch off keeps the two touches already down, 22 and 33, and only refuses the
    // new finger.
    input().setMultiTouch(false);
    touch(T::PointerDown, 44, {4, 4});
    w.step();
    EXPECT_EQ(input().touchCount(), 2);
}

TEST_F(InputTest, PointerOverInterfaceIsDroppedWithItsTouch) {
    touch(T::PointerDown, 1, {5, 5});
    w.step();
    // Keyed by the fingerId 0, not by the platform's finger 1.
    input().setPointerOverInterface(0, true);
    EXPECT_TRUE(input().isPointerOverInterface(0));
    touch(T::PointerUp, 1, {5, 5});
    w.step();
    EXPECT_TRUE(input().isPointerOverInterface(0));  // still true in the Ended frame
    w.step();
    EXPECT_FALSE(input().isPointerOverInterface(0));
}

TEST_F(InputTest, OnScreenButtonPressCountsInTheFrameItHappens) {
    w.step();
    input().setVirtualButton("Fire", true);
    // Read without a step: a press made during a frame counts in that same frame.
    EXPECT_TRUE(input().buttonDown("Fire"));
    w.step();
    EXPECT_TRUE(input().button("Fire"));
    EXPECT_FALSE(input().buttonDown("Fire"));
    input().setVirtualButton("Fire", false);
    EXPECT_TRUE(input().buttonUp("Fire"));
    input().setVirtualButton("Boost", true);
    EXPECT_TRUE(input().button("Boost"));
}

TEST_F(InputTest, SdlEventsArriveInPixelsWithYUp) {
    rexo::SdlInput sdl(input());
    // Needed for the conversion: fingers arrive as fractions of the surface, and y has to be
    // flipped against its height.
    input().setSurfaceSize(800, 600);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 200, e.button.y = 100;
    sdl.handleEvent(e);
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.fingerId = 99;
    f.tfinger.x = 0.5f, f.tfinger.y = 0.25f;
    sdl.handleEvent(f);
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.scancode = SDL_SCANCODE_W;
    sdl.handleEvent(k);
    w.step();
    EXPECT_TRUE(input().mouseButtonDown(0));
    // SDL counts y downwards, so 600 - 100 gives 500.
    EXPECT_EQ(input().mousePosition(), Vec2(200, 500));
    ASSERT_EQ(input().touchCount(), 2);
    EXPECT_EQ(input().findTouch(0)->position, Vec2(200, 500));  // the mouse is touch 0
    // 0.5 of 800 is 400, and 0.25 down from the top of 600 is 450.
    EXPECT_EQ(input().findTouch(1)->position, Vec2(400, 450));
    EXPECT_FLOAT_EQ(input().axis("Vertical"), 1);
}

TEST_F(InputTest, MouseEventsMadeFromTouchesAreNotASecondTouch) {
    rexo::SdlInput sdl(input());
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    // SDL marks mouse events it makes from a touch with this id. The finger sends its own events,
    // so making a touch from this one too would count it twice; the mouse button still reads as
    // pressed.
    e.button.which = SDL_TOUCH_MOUSEID;
    e.button.button = SDL_BUTTON_LEFT;
    sdl.handleEvent(e);
    w.step();
    EXPECT_TRUE(input().mouseButton(0));
    EXPECT_EQ(input().touchCount(), 0);
}

// A frame-by-frame record of what a reader sees.
std::string trace(testing::TestWorld& tw, Input& in, int frames) {
    std::string out;
    for (int i = 0; i < frames; ++i) {
        tw.step();
        // J is the frame the key goes down and j a frame it is held; F is the button's down frame.
        out += std::to_string(i) + ":" + (in.keyDown(Key::Space) ? "J" : "") +
               (in.key(Key::Space) ? "j" : "") + (in.buttonDown("Fire") ? "F" : "") +
               " h=" + std::to_string(in.axis("Horizontal"));
        for (const Touch& t : in.touches())
            out += " t" + std::to_string(t.fingerId) + "/" + std::to_string(static_cast<int>(t.phase)) + "@" +
                   std::to_string(t.position.x);
        out += "\n";
    }
    return out;
}

InputTimeline sampleTimeline() {
    InputTimeline tl;
    // The -1.5 lies out of range on purpose and reads back as -1. Fire has a hold of 0, so its
    // press and release share one time and the press must still be seen.
    tl.press(0.1f, Key::Space, 0.05f)
        .axis(0.2f, "Horizontal", 0.5f)
        .axis(0.4f, "Horizontal", -1.5f)
        .button(0.3f, "Fire", 0.0f)
        .drag(0.25f, {10, 10}, {110, 10}, 0.1f, 4);
    return tl;
}

TEST_F(InputTest, TimelineReplaysExactly) {
    input().play(sampleTimeline());
    std::string first = trace(w, input(), 40);
    // The last event is at 0.4 s and 40 frames last about 0.67 s, so the timeline has run out.
    EXPECT_FALSE(input().isPlaying());

    testing::TestWorld again;
    // Timeline times count from play, not from the start of the world.
    again.step(5);  // a later start shifts nothing
    Input& in = again->subsystem<Input>();
    in.play(sampleTimeline());
    // Whole records are compared as text, so a single frame of difference fails.
    EXPECT_EQ(trace(again, in, 40), first);

    // Events land in the first frame that reaches their time: line i is the frame ending at (i + 1) / 60 s.
    for (const char* line : {"5:Jj h=0.0", "7:j h=0.0", "8: h=0.0", "17:F h=0.5", "14: h=0.500000 t0/0@10.0",
                             "20: h=0.500000 t0/3@110.0", "23: h=-1.0"})
        EXPECT_NE(first.find(line), std::string::npos) << line << "\n" << first;
}

}  // namespace
}  // namespace rexo
