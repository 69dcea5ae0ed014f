// Floating reward markers: where they appear, where they fly, how they fade and when they go.
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/level/TextUPtween.h"
#include "game/level/Text_Up.h"
#include "game/level/smash_fixture.h"

namespace smash {
namespace {

using game::TextUPtween;

// Turns a viewport position, with 0 to 1 across the screen, into units of the spawner's 1280 x 720
// rectangle: {0.5, 0.5} becomes {640, 360, 0}. The size must match the one set in the fixture.
rexo::Vec3 ScreenPlace(rexo::Vec2 viewport) {
    return {viewport.x * 1280, viewport.y * 720, 0};
}

// The spawner should project the world point through the main camera; the test does the same
// projection and compares it with the marker's position local to the spawner.
TEST_F(SmashTest, MarkerAppearsWhereThePointIsOnScreen) {
    const rexo::Vec3 point{3, 1, 5};
    spawner->TextUpClone2(10, point);
    ASSERT_TRUE(spawner->Clone2);
    const rexo::Vec3 viewport = rexo::Camera::main()->worldToViewportPoint(point);
    const rexo::Vec3 at = spawner->Clone2->transform().localPosition();
    EXPECT_NEAR(at.x, viewport.x * 1280, 1e-3f);
    EXPECT_NEAR(at.y, viewport.y * 720, 1e-3f);
    EXPECT_TRUE(spawner->Clone2->activeSelf());
}

TEST_F(SmashTest, TwoMarkersForOnePointOverlapExactly) {
    spawner->TextUpClone2(5, {1, 0, 2});
    // Kept aside because the next call overwrites Clone2. The check that the two differ matters:
    // comparing one marker with itself would prove nothing.
    rexo::Ref<rexo::GameObject> first = spawner->Clone2;
    spawner->TextUpClone2(5, {1, 0, 2});
    ASSERT_NE(first.get(), spawner->Clone2.get());
    EXPECT_EQ(first->transform().position(), spawner->Clone2->transform().position());
}

TEST_F(SmashTest, MarkerFliesToTheScoreFadesAndIsGoneAfterFiveSeconds) {
    spawner->TextUpClone2(10, {0, 0, 0});
    // A Ref tests false once its object is destroyed, so it can still be asked at the end, when a
    // raw pointer would dangle.
    rexo::Ref<rexo::GameObject> marker = spawner->Clone2;
    rexo::Ref<rexo::Text> text = marker->getComponent<rexo::Text>();
    w.step();
    EXPECT_EQ(text->alpha(), 1.0f);

    // About 0.6 s in, the text is half faded; by 1.1 s it is invisible and has arrived at the
    // first target.
    w.runFor(0.6f);
    EXPECT_GT(text->alpha(), 0.0f);
    EXPECT_LT(text->alpha(), 1.0f);
    w.runFor(0.5f);
    EXPECT_EQ(text->alpha(), 0.0f);
    const rexo::Vec3 arrived = marker->transform().localPosition();
    EXPECT_NEAR(arrived.x, ScreenPlace(TextUPtween::kTarget1).x, 1e-2f);
    EXPECT_NEAR(arrived.y, ScreenPlace(TextUPtween::kTarget1).y, 1e-2f);

    // Brackets the lifetime: at about 4.9 s the marker still exists, at 5.1 s it is gone.
    w.runFor(3.8f);
    EXPECT_TRUE(marker);
    w.runFor(0.2f);
    EXPECT_FALSE(marker);
}

TEST_F(SmashTest, MarkerTakesTheSecondFlightOrNone) {
    // Both objects start inactive so that the flag is set before activation. The second one sets
    // Is_Pos2 and must reach the other target; the third sets no flag and must stay at the origin.
    rexo::GameObject& second = w.make("Second", &spawner->transform(), false);
    second.addComponent<rexo::Text>();
    second.addComponent<TextUPtween>().Is_Pos2 = true;
    rexo::GameObject& still = w.make("Still", &spawner->transform(), false);
    still.addComponent<TextUPtween>();
    second.setActive(true);
    still.setActive(true);
    w.runFor(1.2f);
    EXPECT_NEAR(second.transform().localPosition().x, ScreenPlace(TextUPtween::kTarget2).x, 1e-2f);
    EXPECT_NEAR(second.transform().localPosition().y, ScreenPlace(TextUPtween::kTarget2).y, 1e-2f);
    EXPECT_EQ(still.transform().localPosition(), rexo::Vec3{});
    // Now 5.2 s have passed, and one of the spawner's two children is left.
    w.runFor(4.0f);
    EXPECT_EQ(markerCount(), 1);
}

}  // namespace
}  // namespace smash
