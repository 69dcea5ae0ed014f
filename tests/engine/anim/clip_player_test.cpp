/*
 * Plays clips on a small model, Body with a Leg below it, and checks the weights, the pose written
 * to the leg and the events sent. Clips are shared into the player with addClip, started by play
 * or crossFade, and take effect as the world runs frames. Idle holds the leg at its rest position
 * and Walk holds it one unit ahead in z, so in the fade tests the leg's z offset is itself the
 * weight of Walk.
 */
#include "engine/anim/clip_player.h"

#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/world.h"
#include "support/test_world.h"

namespace rexo {
namespace {

using testing::TestWorld;

PoseCurve constant(Vec3 v) {
    return [v](float) { return v; };
}
// The curve's argument is the fraction of the clip played, so the offset grows from zero to v at
// the end, whatever the clip's length in seconds.
PoseCurve linear(Vec3 v) {
    return [v](float p) { return v * p; };
}

// Counts the named operations the animation calls.
class Listener final : public Behaviour {
  public:
    bool OnMessage(std::string_view name) override {
        if (name == "FootStep") ++steps;
        if (name == "Kill") gameObject().setActive(false);
        return true;
    }
    int steps = 0;
};

// The world, the objects and the player are members, so they exist before the constructor's body
// runs, although they are declared below it.
class ClipPlayerTest : public ::testing::Test {
  protected:
    ClipPlayerTest() {
        // The rest pose is deliberately neither zero nor unturned: clip moves and turns count from
        // it, and a player that wrote them as absolute values would fail the checks.
        leg.transform().setLocalPosition({0.5f, 1, 0});
        leg.transform().setLocalEulerAngles({0, 90, 0});
        Clip idle{.length = 2};
        idle.move("Leg", constant({}));
        Clip walk{.length = 0.5f};
        walk.move("Leg", constant({0, 0, 1}));
        player.addClip("Idle", share(idle));
        player.addClip("Walk", share(walk));
    }
    static ClipPtr share(Clip c) { return std::make_shared<const Clip>(std::move(c)); }
    // Measured in the parent's space, so the leg's own 90 degree turn does not swing the offset
    // round.
    Vec3 legOffset() const { return leg.transform().localPosition() - Vec3(0.5f, 1, 0); }

    TestWorld w;
    GameObject& model = w.make("model");
    GameObject& body = w.make("Body", &model.transform());
    GameObject& leg = w.make("Leg", &body.transform());
    ClipPlayer& player = model.addComponent<ClipPlayer>();
};

TEST_F(ClipPlayerTest, CrossFadeMovesWeightsLinearlyOverTheDefaultLength) {
    player.play("Idle");
    w.step();
    player.crossFade("Walk");
    EXPECT_TRUE(player.isPlaying("Walk"));
    for (int frame = 1; frame <= 24; ++frame) {
        // Asking again for the state already being faded in must not restart the fade, or the
        // weight would stay near its first step. At frame 6, for instance, 0.1 s have passed and
        // the weight is 0.1 / kDefaultFade.
        player.crossFade("Walk");  // asked again every frame, as a controller does
        w.step();
        float expected = std::min(1.0f, frame / 60.0f / ClipPlayer::kDefaultFade);
        EXPECT_NEAR(player.weight("Walk"), expected, 1e-4f) << "frame " << frame;
        EXPECT_NEAR(player.weight("Idle") + player.weight("Walk"), 1.0f, 1e-5f);
        EXPECT_NEAR(legOffset().z, expected, 1e-4f) << "the pose blends with the weights";
    }
    EXPECT_EQ(player.currentState(), "Walk");
    EXPECT_FALSE(player.isPlaying("Idle"));
}

TEST_F(ClipPlayerTest, FadingBackMidwayStartsFromTheCurrentWeights) {
    player.play("Idle");
    player.crossFade("Walk", 0.4f);
    w.runFor(0.2f);
    // Walk has reached 0.2 / 0.4 = 0.5 here. The way back runs from 0.5 to 0 in 0.2 s, so it is at
    // 0.25 after half of that; starting from full weight would give 0.5.
    player.crossFade("Idle", 0.2f);
    w.runFor(0.1f);
    EXPECT_NEAR(player.weight("Walk"), 0.25f, 0.02f);
    w.runFor(0.1f);
    EXPECT_EQ(player.weight("Walk"), 0.0f);
    EXPECT_NEAR(legOffset().z, 0.0f, 1e-5f);
}

TEST_F(ClipPlayerTest, OneShotHoldsItsLastPoseAndStopsPlaying) {
    Clip slide{.length = 1, .loop = false};
    slide.move("Leg", linear({2, 0, 0}));
    player.addClip("Slide", share(slide));
    player.setSpeed("Slide", 2);
    player.play("Slide");
    // At speed 2, a quarter second plays half of the one-second clip, and half of the two-unit
    // slide is 1.
    w.runFor(0.25f);
    EXPECT_NEAR(legOffset().x, 1.0f, 0.05f) << "twice as fast";
    EXPECT_TRUE(player.isPlaying());
    w.runFor(1.0f);
    EXPECT_FALSE(player.isPlaying("Slide"));
    EXPECT_FLOAT_EQ(legOffset().x, 2.0f);
    // The stamp changes when the transform is written, so an equal stamp after three frames shows
    // that the held pose caused no writes.
    const uint64_t held = leg.transform().changeStamp();
    w.step(3);
    EXPECT_EQ(leg.transform().changeStamp(), held) << "a pose that stays is not written again";
    leg.transform().setLocalPosition({});  // moved by game code: the next pose puts it back
    w.step();
    EXPECT_FLOAT_EQ(legOffset().x, 2.0f);
}

TEST_F(ClipPlayerTest, RotationsTurnFromTheRestRotation) {
    Clip turn{.length = 1};
    turn.rotate("Leg", constant({30, 0, 0}));
    player.addClip("Turn", share(turn));
    player.play("Turn");
    w.step();
    // The clip's turn is multiplied on the right of the rest rotation, so it acts about the leg's
    // own rested axes. Swapping the factors would give a different pose.
    Quat expected = Quat::euler(0, 90, 0) * Quat::euler(30, 0, 0);
    EXPECT_LT(Quat::angle(leg.transform().localRotation(), expected), 0.01f);
    player.stop();
    w.step();
    EXPECT_LT(Quat::angle(leg.transform().localRotation(), Quat::euler(0, 90, 0)), 0.01f) << "back at rest";
}

TEST_F(ClipPlayerTest, UnknownStatesAndMissingBonesAreIgnored) {
    Clip ghost{.length = 1};
    // The missing bone comes first on purpose: skipping it must not keep the next curve from being
    // applied.
    ghost.move("NoSuchBone", constant({1, 1, 1})).move("Body/Leg", constant({0, 2, 0}));
    player.addClip("Ghost", share(ghost));
    player.play("Ghost");
    player.crossFade("NoSuchState");
    w.step();
    EXPECT_EQ(player.currentState(), "Ghost");
    EXPECT_NEAR(legOffset().y, 2.0f, 1e-5f) << "a path finds the bone too";
}

TEST_F(ClipPlayerTest, EventsFireOncePerPassOfTheirPoint) {
    auto& listener = model.addComponent<Listener>();
    Clip walk{.length = 0.5f};
    walk.event(0, "FootStep").event(0.5f, "FootStep");
    player.addClip("Steps", share(walk));
    player.play("Steps");
    // The points fall every 0.25 s, from 0 up to 1.75 s, which makes eight.
    w.runFor(1.9f);
    EXPECT_EQ(listener.steps, 8) << "two points, four passes";
    // Long frames skip over points without losing or doubling them.
    w->frames(10, 0.1f);
    // The long frames run from 1.9 to 2.9 s and pass the points at 2.0, 2.25, 2.5 and 2.75 s, four
    // more.
    EXPECT_EQ(listener.steps, 12);
}

TEST_F(ClipPlayerTest, EndEventOfAOneShotFiresOnceAndAHandlerMayDeactivateTheObject) {
    auto& listener = model.addComponent<Listener>();
    Clip fall{.length = 0.3f, .loop = false};
    // All three share the end point and are sent in the order they were added, so one step is
    // counted before "Kill" and the last is dropped.
    fall.event(1, "FootStep").event(1, "Kill").event(1, "FootStep");
    player.addClip("Fall", share(fall));
    player.play("Fall");
    w.runFor(1.0f);
    EXPECT_EQ(listener.steps, 1) << "the events after the one that switched the object off are not sent";
    EXPECT_FALSE(model.activeSelf());
    model.setActive(true);
    // Switching the object on again must neither send the dropped event nor repeat the end of the
    // clip.
    w.runFor(1.0f);
    EXPECT_EQ(listener.steps, 1);
}

TEST_F(ClipPlayerTest, TimeScaleZeroFreezesThePose) {
    Clip slide{.length = 1, .loop = false};
    slide.move("Leg", linear({1, 0, 0}));
    player.addClip("Slide", share(slide));
    player.play("Slide");
    w.runFor(0.5f);
    w->clock().setTimeScale(0);
    float x = legOffset().x;
    w.runFor(0.5f);
    EXPECT_EQ(legOffset().x, x);
}

}  // namespace
}  // namespace rexo
