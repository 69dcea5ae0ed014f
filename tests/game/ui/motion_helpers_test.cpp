// The shared interface motions: fly-ins, grow-ins, pulses, punches, spins, fades and the one-time switch to
// full screen.
#include <gtest/gtest.h>

#include "engine/core/fadable.h"
#include "engine/render/display.h"
#include "engine/store/kv_store.h"
#include "engine/ui/image.h"
#include "game/ui/ButtonHighLightScript.h"
#include "game/ui/FadeEffectHandler.h"
#include "game/ui/FullScreenController.h"
#include "game/ui/LoopScaleTweenAnim.h"
#include "game/ui/MoveTweenAnim.h"
#include "game/ui/Rotateobject.h"
#include "game/ui/ScaleTweenAnim.h"
#include "support/test_world.h"

namespace game {
namespace {

using rexo::GameObject;
using rexo::Vec3;
using rexo::testing::TestWorld;

// An inactive prop laid out at `at` carrying T; shown by the test.
template <class T>
T& prop(TestWorld& w, Vec3 at = {}) {
    // Created inactive so that a test can set the component's fields before activation starts the
    // motion.
    GameObject& go = w.make("prop", nullptr, false);
    go.transform().setLocalPosition(at);
    return go.addComponent<T>();
}

void show(rexo::Component& c) {
    // Switching off first makes the next line a real activation even when the prop is already
    // showing.
    c.gameObject().setActive(false);
    c.gameObject().setActive(true);
}

TEST(MoveTweenAnim, FliesInFromTheSameCapturedPlaceEachTimeItIsShown) {
    TestWorld w;
    auto& fly = prop<MoveTweenAnim>(w, {10, 20, 0});
    fly._moveMode = MoveTweenAnim::MoveMode::Left;
    fly.tweenType = rexo::Ease::Linear;
    for (int time = 0; time < 2; ++time) {
        show(fly);
        w.step();
        // From the captured x of 10 the start is -990; the limit of -890 leaves 100 units for what
        // the first frame covers.
        EXPECT_LT(fly.transform().localPosition().x, 10 - 900) << "starts 1000 to the left";
        w.runFor(0.2f);  // shown again mid-flight: it starts from the same place
    }
    w.runFor(0.5f);
    EXPECT_EQ(fly.transform().localPosition(), Vec3(10, 20, 0));
    // The second showing began mid-flight, so this would differ if the place were captured again.
    EXPECT_EQ(fly._InitialPosition, Vec3(10, 20, 0));
}

TEST(MoveTweenAnim, ALaidOutPlaceOfZeroIsCapturedAfreshEachTime) {
    TestWorld w;
    auto& fly = prop<MoveTweenAnim>(w);
    fly._moveMode = MoveTweenAnim::MoveMode::Up;
    show(fly);
    w.runFor(0.1f);
    const Vec3 midFlight = fly.transform().localPosition();
    // Stops here unless the prop has clearly left zero; otherwise the comparison below could not
    // tell a new capture from the old one.
    ASSERT_GT(midFlight.y, 1);
    show(fly);
    // No frame is stepped after show, so the capture has to happen during activation itself.
    EXPECT_EQ(fly._InitialPosition, midFlight) << "zero means not captured yet";
}

TEST(ScaleTweenAnim, OncePerSceneGrowsInOnlyTheFirstTime) {
    TestWorld w;
    for (bool once : {false, true}) {
        auto& grow = prop<ScaleTweenAnim>(w);
        grow.IsAnimOncePerSceneActive = once;
        for (int time = 0; time < 2; ++time) {
            show(grow);
            w.step();
            // Below full size after one frame means the growth is running. With once set, that
            // holds for time 0 but not for time 1.
            EXPECT_EQ(grow.transform().localScale().x < 1, !once || time == 0) << once << time;
            w.runFor(1);
        }
        EXPECT_EQ(grow.Animcount, once ? 1 : 2);
        EXPECT_EQ(grow.transform().localScale(), Vec3::one());
    }
}

TEST(LoopScaleTweenAnim, PulsesBetweenOneAndItsScaleAfterItsDelay) {
    TestWorld w;
    auto& pulse = prop<LoopScaleTweenAnim>(w);
    pulse._delay = 0.2f;
    show(pulse);
    w.runFor(0.15f);
    EXPECT_EQ(pulse.transform().localScale(), Vec3::one());
    // Now at 0.7 s: the 0.2 s delay plus 0.5 s of growth reaches 1.1. The two later checks, at 1.2
    // s and 1.7 s, fall on the next turning points.
    w.runFor(0.55f);
    EXPECT_NEAR(pulse.transform().localScale().x, 1.1f, 0.01f);
    w.runFor(0.5f);
    EXPECT_NEAR(pulse.transform().localScale().x, 1.0f, 0.01f) << "and back";
    w.runFor(0.5f);
    EXPECT_NEAR(pulse.transform().localScale().y, 1.1f, 0.01f) << "for ever";
}

TEST(ButtonHighLightScript, PunchesOnlyAButtonAtItsPlainScale) {
    TestWorld w;
    // 0.999 looks the same on screen but is not the plain scale, so that button must stay still.
    for (float scale : {1.0f, 0.999f}) {
        auto& punch = prop<ButtonHighLightScript>(w);
        punch.transform().setLocalScale(Vec3::one() * scale);
        punch.gameObject().setActive(true);
        w.runFor(2.0f);
        float most = 0;
        for (int f = 0; f < 60; ++f) {
            w.step();
            // Keeps the largest deviation over 60 frames, one second, because a single sample
            // could catch a punch as it passes through its resting scale.
            most = std::max(most, std::fabs(punch.transform().localScale().x - scale));
        }
        EXPECT_EQ(most > 0.03f, scale == 1.0f) << scale;
    }
}

TEST(Rotateobject, TurnsAboutItsForwardAxisEitherWay) {
    TestWorld w;
    for (bool direction : {false, true}) {
        auto& spin = prop<Rotateobject>(w);
        spin.speed = 90;
        spin.direction = direction;
        spin.gameObject().setActive(true);
        w.runFor(0.5f);
        // 90 degrees per second for 0.5 s gives 45. The other direction gives -45, which is read
        // back as 315, hence the subtraction from 360.
        EXPECT_NEAR(spin.transform().localEulerAngles().z, direction ? 360 - 45 : 45, 1.0f) << direction;
    }
}

TEST(FadeEffectHandler, FadesFromClearOrOpaqueToItsAmount) {
    TestWorld w;
    for (auto mode : {FadeEffectHandler::FadeMode::FadeIn, FadeEffectHandler::FadeMode::fadeOut}) {
        auto& fade = prop<FadeEffectHandler>(w);
        // The image sits on the same object and is added while that is inactive, so it is present
        // when the fade starts.
        auto& image = fade.gameObject().addComponent<rexo::Image>();
        fade._fademode = mode;
        fade.fadeAmount = 0.5f;
        fade.fadeTime = 1;
        fade.gameObject().setActive(true);
        w.step();
        const float from = mode == FadeEffectHandler::FadeMode::FadeIn ? 0.0f : 1.0f;
        EXPECT_NEAR(image.alpha(), from, 0.03f);
        w.runFor(0.5f);
        // Halfway through the one-second fade, the alpha is (0 + 0.5) / 2 = 0.25 when fading in
        // and (1 + 0.5) / 2 = 0.75 when fading out.
        EXPECT_NEAR(image.alpha(), (from + 0.5f) / 2, 0.03f) << "linear";
        w.runFor(0.6f);
        EXPECT_FLOAT_EQ(image.alpha(), 0.5f);
    }
}

TEST(FullScreenController, SwitchesToFullScreenOnTheFirstStartOnly) {
    TestWorld w;
    rexo::Display::setFullScreen(false);
    w.make("menu").addComponent<FullScreenController>();
    // The checks at 0.9 s and 1.1 s bracket the switch, which comes about a second after the
    // start.
    w.runFor(0.9f);
    EXPECT_FALSE(rexo::Display::fullScreen());
    w.runFor(0.2f);
    EXPECT_TRUE(rexo::Display::fullScreen());
    EXPECT_EQ(rexo::Prefs::GetInt("EnableFullScreen"), 1);
    rexo::Display::setFullScreen(false);  // the player leaves full screen (F11)
    // The second component shares the store, where the key is already 1, so it leaves the display
    // alone even after 2 s.
    w.make("menu again").addComponent<FullScreenController>();
    w.runFor(2);
    EXPECT_FALSE(rexo::Display::fullScreen());
}

}  // namespace
}  // namespace game
