/*
 * Drives tweens through a test world by advancing its time and reading the transforms, alpha
 * values or callbacks they change. Tweens are started by the free functions on an owner object,
 * adjusted by chained setters, and then advanced by the world's steps. Expected values in
 * mid-flight carry a tolerance for frame timing, while end values are mostly compared exactly,
 * because a finished tween must land on its target without rounding. The fixture supplies one
 * world and one object to each test.
 */
#include "engine/tween/tweens.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/fadable.h"
#include "engine/core/world.h"
#include "engine/tween/tween_system.h"
#include "support/test_world.h"

namespace rexo {
namespace {

using testing::TestWorld;

// A stand-in for an image or text.
class Glass final : public Component, public Fadable {
  public:
    float alpha() const override { return alpha_; }
    void setAlpha(float a) override { alpha_ = a; }

  private:
    float alpha_ = 1.0f;
};

class TweenTest : public ::testing::Test {
  protected:
    TestWorld w;
    // Built from w, so w has to stay declared above it: members are initialised in the order of
    // declaration.
    GameObject& obj = w.make("obj");
    size_t live() { return w->subsystem<TweenSystem>().count(); }
};

TEST_F(TweenTest, MoveDefaultsToOneSecondOfEaseOutExpo) {
    tween::move(obj, {10, 0, 0});
    w.runFor(0.5f);
    // OutExpo reaches 0.96875 at half time, which makes 9.6875 of the 10 units.
    EXPECT_NEAR(obj.transform().position().x, 9.6875f, 0.01f);
    w.runFor(0.5f);
    EXPECT_EQ(obj.transform().position(), Vec3(10, 0, 0));
    EXPECT_FALSE(tween::isTweening(obj));
}

TEST_F(TweenTest, MoveLocalFromReturnsExactlyToTheLaidOutPlace) {
    GameObject& parent = w.make("parent");
    // Uneven scale and rotation on the parent would leave rounding errors if the local target were
    // ever computed through world space, and the exact comparison at the end would fail.
    parent.transform().setLocalScale({0.37f, 1.3f, 2});
    parent.transform().setLocalEulerAngles({0, 33, 0});
    GameObject& item = w.make("item", &parent.transform());
    const Vec3 laidOut{12.3f, -4.7f, 0.1f};
    item.transform().setLocalPosition(laidOut);

    tween::moveLocalFrom(item, laidOut + Vec3(0, 1000, 0), 0.4f).setEase(Ease::Spring).setDelay(0.2f);
    EXPECT_EQ(item.transform().localPosition(), laidOut + Vec3(0, 1000, 0)) << "placed at the start at once";
    w.runFor(0.2f);
    EXPECT_GT(item.transform().localPosition().y, 900.0f) << "waits out its delay at the start";
    // Delay and duration add up to 0.6 s, and 0.7 s have passed after this run, so the tween is
    // over.
    w.runFor(0.5f);
    EXPECT_EQ(item.transform().localPosition(), laidOut);
}

TEST_F(TweenTest, ScaleFromAndGrowInEndOnTheOriginalScale) {
    obj.transform().setLocalScale({1.7f, 0.9f, 3.1f});
    tween::growIn(obj, 0.5f).setEase(Ease::Spring);
    EXPECT_EQ(obj.transform().localScale(), Vec3(0, 0, 3.1f)) << "depth kept";
    // Spring stands at about 1.051 half way, which puts x near 1.787, above its final 1.7.
    w.runFor(0.25f);
    EXPECT_GT(obj.transform().localScale().x, 1.7f) << "the spring overshoots half way";
    w.runFor(0.3f);
    EXPECT_EQ(obj.transform().localScale(), Vec3(1.7f, 0.9f, 3.1f));
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    tween::move(obj, {10, 0, 0}, 0.5f).setDelay(0.5f).setEase(Ease::Linear);
    w.runFor(0.25f);
    EXPECT_EQ(obj.transform().position(), Vec3(0, 0, 0));
    // Moves the object while the tween still waits. The delay ends at 0.5 s and the tween starts
    // from 6, so half way, at 0.75 s, x is 6 + 4 · 0.5 = 8. A start read at creation would give 5.
    obj.transform().setPosition({6, 0, 0});
    w.runFor(0.5f);
    EXPECT_NEAR(obj.transform().position().x, 8.0f, 0.1f);
}

TEST_F(TweenTest, ValueTweenCallsBackWithEachIntermediateValue) {
    std::vector<float> seen;
    tween::value(obj, 0, 1, 0.5f, [&](float v) { seen.push_back(v); }).setEase(Ease::OutQuad);
    w.runFor(1.0f);
    // Half a second takes about 30 frames. The upper bound below catches a callback that keeps
    // firing during the other half second.
    ASSERT_GE(seen.size(), 30u);
    EXPECT_LT(seen.size(), 33u) << "one call per frame, none after the end";
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
    EXPECT_GT(seen[seen.size() / 2], 0.5f) << "eased out";
    EXPECT_EQ(seen.back(), 1.0f);
}

// A menu shutter: close 0 -> 1 at once and open 1 -> 0 after 0.7 s, both started together on one owner.
TEST_F(TweenTest, ValueTweenStaysQuietDuringItsDelay) {
    float cover = 0;
    auto fill = [&](float v) { cover = v; };
    // Both tweens write the same variable. If the delayed one reported its start value of 1 while
    // waiting, the cover would jump to closed at once.
    tween::value(obj, 0, 1, 0.5f, fill).setEase(Ease::OutQuad);
    tween::value(obj, 1, 0, 0.5f, fill).setEase(Ease::OutQuad).setDelay(0.7f);
    w.runFor(0.25f);
    EXPECT_NEAR(cover, 0.75f, 0.03f) << "only the close writes";
    w.runFor(0.25f);
    EXPECT_EQ(cover, 1.0f);
    // This brings the time to 0.68 s, just before the second tween starts at 0.7 s.
    w.runFor(0.18f);
    EXPECT_EQ(cover, 1.0f) << "closed until the open begins";
    w.runFor(0.52f);
    EXPECT_EQ(cover, 0.0f);
}

TEST_F(TweenTest, RestartLoopRunsItsCyclesThenCompletesOnce) {
    int completions = 0;
    float v = -1;
    tween::value(obj, 0, 4, 0.5f, [&](float x) { v = x; })
        .setEase(Ease::Linear)
        .setLoop(LoopType::Restart, 2)
        .setOnComplete([&] { ++completions; });
    // 0.625 s is one full cycle of 0.5 s plus 0.125 s, a quarter of the next, so the value is 4 ·
    // 0.25 = 1.
    w.runFor(0.625f);
    EXPECT_NEAR(v, 1.0f, 0.15f) << "a quarter into the second cycle";
    w.runFor(0.5f);
    EXPECT_EQ(v, 4.0f);
    EXPECT_EQ(completions, 1);
    w.runFor(1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, PingPongGoesThereAndBackEachCycle) {
    float v = -1;
    bool done = false;
    // One ping-pong cycle covers both directions, so with 0.5 s each way the single cycle lasts 1
    // s and completes only back at 1.
    tween::value(obj, 1, 2, 0.5f, [&](float x) { v = x; })
        .setEase(Ease::Linear)
        .setLoop(LoopType::PingPong, 1)
        .setOnComplete([&] { done = true; });
    w.runFor(0.5f);
    EXPECT_NEAR(v, 2.0f, 0.04f);
    w.runFor(0.25f);
    EXPECT_NEAR(v, 1.5f, 0.04f) << "on the way back";
    EXPECT_FALSE(done);
    w.runFor(0.3f);
    EXPECT_EQ(v, 1.0f);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, EndlessPingPongPulseNeverCompletes) {
    bool done = false;
    tween::scale(obj, {1.1f, 1.1f, 1}, 0.5f)
        .setEase(Ease::Linear)
        .setLoop(LoopType::PingPong)
        .setOnComplete([&] { done = true; });
    float lo = 10, hi = 0;
    // Enough frames for many cycles, with the extremes tracked to show that the pulse neither
    // drifts nor stops.
    for (int i = 0; i < 600; ++i) {
        w.step();
        lo = std::min(lo, obj.transform().localScale().x);
        hi = std::max(hi, obj.transform().localScale().x);
    }
    EXPECT_FALSE(done);
    EXPECT_NEAR(lo, 1.0f, 0.01f);
    EXPECT_NEAR(hi, 1.1f, 0.01f);
}

TEST_F(TweenTest, PunchLoopRestsOnTheBaseScaleAtEveryCycleEnd) {
    const float amount = 0.1f, cycle = 0.5f;
    // Punch begins and ends at 0, so the target is never the resting scale, only the measure of
    // the swing. The crest is 1 + 0.1 · 0.5946, about 1.059.
    tween::scale(obj, Vec3::one() + Vec3(amount, amount, amount), cycle)
        .setEase(Ease::Punch)
        .setLoop(LoopType::Restart);
    float peak = 0;
    // Thirty steps make up one cycle of 0.5 s.
    for (int i = 0; i < 30; ++i) {
        w.step();
        peak = std::max(peak, obj.transform().localScale().x);
    }
    EXPECT_NEAR(peak, 1.0f + amount * 0.5946f, 0.005f);
    EXPECT_NEAR(obj.transform().localScale().x, 1.0f, 1e-4f) << "one cycle in: back at rest";
    EXPECT_TRUE(tween::isTweening(obj));
}

TEST_F(TweenTest, CancelStopsWithoutCompletingAndSparesOtherObjects) {
    GameObject& other = w.make("other");
    bool completed = false;
    tween::move(obj, {10, 0, 0}).setOnComplete([&] { completed = true; });
    // A second tween on the same owner, so that the cancel has to remove more than one.
    tween::scale(obj, {2, 2, 2});
    tween::move(other, {10, 0, 0});
    w.runFor(0.2f);
    tween::cancel(obj);
    EXPECT_FALSE(tween::isTweening(obj));
    Vec3 stopped = obj.transform().position();
    w.runFor(1.0f);
    EXPECT_EQ(obj.transform().position(), stopped);
    EXPECT_FALSE(completed);
    EXPECT_EQ(other.transform().position(), Vec3(10, 0, 0));
}

TEST_F(TweenTest, TweensAreDroppedWithTheirOwner) {
    int calls = 0;
    Ref<Tween> t = tween::value(obj, 0, 1, 1.0f, [&](float) { ++calls; });
    w.step(3);
    w->destroy(obj);
    w.step();
    // Counted one step after the destroy, so only calls after that frame would fail the test.
    int before = calls;
    w.runFor(1.0f);
    EXPECT_EQ(calls, before);
    // The reference turns empty once its tween is gone, so holding one does not keep the tween
    // alive.
    EXPECT_FALSE(t);
    EXPECT_EQ(live(), 0u);
}

TEST_F(TweenTest, TimeScaleZeroFreezesTweensButRealTimeOnesRunOn) {
    GameObject& overlay = w.make("overlay");
    tween::move(obj, {10, 0, 0}, 0.5f).setEase(Ease::Linear);
    tween::move(overlay, {10, 0, 0}, 0.5f).setEase(Ease::Linear).setRealTime();
    w.runFor(0.25f);
    // Stops scaled time half way through both moves. Only the real-time one can finish during the
    // following second.
    w->clock().setTimeScale(0);
    Vec3 frozen = obj.transform().position();
    w.runFor(1.0f);
    EXPECT_EQ(obj.transform().position(), frozen);
    EXPECT_EQ(overlay.transform().position(), Vec3(10, 0, 0));
    w->clock().setTimeScale(1);
    // Together with the first 0.25 s this passes the 0.5 s duration, as the frozen second does not
    // count.
    w.runFor(0.3f);
    EXPECT_EQ(obj.transform().position(), Vec3(10, 0, 0));
}

TEST_F(TweenTest, AlphaFadesTheObjectsFadablesAndAPageFadesEverythingUnderIt) {
    auto& own = obj.addComponent<Glass>();
    GameObject& page = w.make("page");
    auto& title = w.make("title", &page.transform()).addComponent<Glass>();
    GameObject& hidden = w.make("hidden", &page.transform(), false);
    auto& deep = w.make("deep", &hidden.transform()).addComponent<Glass>();
    auto& outside = w.make("outside").addComponent<Glass>();

    tween::alpha(obj, 0.0f, 0.5f);
    // Half way the title stands at 1 + (0.25 − 1) · 0.5 = 0.625. The deep one sits two levels
    // below the page and must be reached as well.
    tween::alphaTree(page, 0.25f, 0.5f).setEase(Ease::Linear);
    w.runFor(0.25f);
    EXPECT_NEAR(title.alpha(), 0.625f, 0.02f);
    w.runFor(0.3f);
    EXPECT_EQ(own.alpha(), 0.0f);
    EXPECT_EQ(title.alpha(), 0.25f);
    EXPECT_EQ(deep.alpha(), 0.25f);
    EXPECT_EQ(outside.alpha(), 1.0f);
}

// The overlay flash: up to 0.7 in 0.25 s, then, from the completion callback, down to 0 over 0.25 s after
// 0.15 s.
TEST_F(TweenTest, CompletionCallbackCanChainTheNextTween) {
    auto& overlay = obj.addComponent<Glass>();
    overlay.setAlpha(0);
    // The callback starts a tween on the same owner while the first is completing, so the system
    // has to accept additions at that moment.
    tween::alpha(obj, 0.7f, 0.25f).setEase(Ease::Linear).setOnComplete([&] {
        tween::alpha(obj, 0.0f, 0.25f).setDelay(0.15f).setEase(Ease::Linear);
    });
    w.runFor(0.25f);
    EXPECT_FLOAT_EQ(overlay.alpha(), 0.7f);
    w.runFor(0.15f);
    EXPECT_NEAR(overlay.alpha(), 0.7f, 0.05f);
    // Ends at 0.65 s, the sum of 0.25 s up, 0.15 s of delay and 0.25 s down.
    w.runFor(0.25f);
    EXPECT_EQ(overlay.alpha(), 0.0f);
}

}  // namespace
}  // namespace rexo
