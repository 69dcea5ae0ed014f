/*
 * Plays the ready-made gait clips on a jointed model and measures the bones after a given number
 * of frames. The fixture builds the skeleton, start adds one clip to a ClipPlayer and plays it,
 * and swing turns a bone's rotation into a signed angle. The frame counts assume steps of 1/60 s,
 * so 15 frames are a quarter of a second.
 */
#include "engine/anim/gaits.h"

#include <gtest/gtest.h>

#include "engine/anim/clip_player.h"
#include "engine/core/behaviour.h"
#include "engine/core/world.h"
#include "support/test_world.h"

namespace rexo {
namespace {

using testing::TestWorld;

// Only "FootStep" counts as handled; the increment comes before the test of its value, so the
// first step already returns true.
class Steps final : public Behaviour {
  public:
    bool OnMessage(std::string_view name) override { return name == "FootStep" && ++count; }
    int count = 0;
};

// Body (Head (Jaw), ArmL, ArmR, Tail1 (Tail2)), LegL, LegR; the limbs sit at rest with a turn of their own.
class GaitTest : public ::testing::Test {
  protected:
    GaitTest() {
        Transform& body = bone("Body", model.transform(), {0, 2, 0});
        Transform& head = bone("Head", body, {0, 0.5f, 1});
        bone("Jaw", head, {0, -0.1f, 0.3f});
        bone("ArmL", body, {-0.5f, 0, 0.5f});
        bone("ArmR", body, {0.5f, 0, 0.5f});
        // The inner call runs first and returns Tail1, which then becomes the parent of Tail2.
        bone("Tail2", bone("Tail1", body, {0, 0, -1}), {0, 0, -1});
        bone("LegL", model.transform(), {-0.4f, 1.8f, 0});
        bone("LegR", model.transform(), {0.4f, 1.8f, 0});
    }
    // The same 5 degree turn about y is given to every bone, and swing and the checks below undo
    // exactly that turn. Changing it here means changing it there too.
    Transform& bone(const char* name, Transform& parent, Vec3 at) {
        Transform& t = w.make(name, &parent).transform();
        t.setLocalPosition(at);
        t.setLocalEulerAngles({0, 5, 0});
        return t;
    }
    // The result is dereferenced unchecked, so the path must lead from the model to an existing
    // bone, for example "Body/ArmL" and not just "ArmL".
    Transform& find(const char* path) { return *model.transform().find(path); }
    // Signed forward swing of a limb in degrees: the angle of its lower end ahead of straight down.
    float swing(const char* path) {
        // At rest the two turns cancel, down stays (0, -1, 0) and the angle is 0. A lower end at
        // (0, -0.87, 0.5) gives about 30 degrees, and one behind the hip gives a negative angle.
        Vec3 down = find(path).localRotation() * Quat::euler(0, 5, 0).inverse() * Vec3::down();
        return std::atan2(down.z, -down.y) * mathf::kRad2Deg;
    }
    void start(Clip clip) {
        player.addClip("clip", gait::share(std::move(clip)));
        player.play("clip");
    }

    TestWorld w;
    GameObject& model = w.make("model");
    ClipPlayer& player = model.addComponent<ClipPlayer>();
    // Size scales the distances the clips move bones; the limits below multiply by it where they
    // depend on it.
    gait::Limbs limbs{.tail = {"Tail1", "Tail2"}, .size = 2};
};

TEST_F(GaitTest, BipedWalkSwingsTheLegsInTurnAndStepsTwicePerCycle) {
    auto& steps = model.addComponent<Steps>();
    gait::Stride stride = gait::walk();
    stride.step = "FootStep";
    start(gait::biped(limbs, stride));
    w.step(15);  // a quarter cycle: the left foot lands in front
    EXPECT_NEAR(swing("LegL"), 25.0f, 0.5f);
    EXPECT_NEAR(swing("LegR"), -25.0f, 0.5f);
    EXPECT_LT(swing("Body/ArmL"), -5.0f) << "arms swing against the legs";
    w.step(45);
    EXPECT_NEAR(swing("LegL"), 0.0f, 0.5f) << "a full cycle returns to the start";
    // That makes 180 frames in all, three cycles of one second with two steps each, hence six.
    w.step(120);
    EXPECT_EQ(steps.count, 6);
}

TEST_F(GaitTest, QuadrupedTrotMovesDiagonalPairsTogether) {
    gait::Stride trot = gait::run();
    start(gait::quadruped(limbs, trot));
    w.step(5);
    // The arms act as the front legs here: each leg must match the arm of the opposite side. The
    // last check makes sure the two pairs are really apart, since a model standing still would
    // pass the first two.
    EXPECT_NEAR(swing("LegL"), swing("Body/ArmR"), 0.01f);
    EXPECT_NEAR(swing("LegR"), swing("Body/ArmL"), 0.01f);
    EXPECT_GT(std::fabs(swing("LegL") - swing("LegR")), 20.0f);
}

TEST_F(GaitTest, IdleBreathesGently) {
    start(gait::idle(limbs));
    float highest = -1e9f, lowest = 1e9f;
    for (int i = 0; i < 180; ++i) {
        w.step();
        highest = std::max(highest, find("Body").localPosition().y);
        lowest = std::min(lowest, find("Body").localPosition().y);
        ASSERT_LT(std::fabs(swing("LegL")), 0.01f) << "the legs stand still";
    }
    // The body rises and sinks 0.012 per unit of size each way, for size 2 a span of 0.048. The
    // three seconds sampled must include both extremes.
    EXPECT_NEAR(highest - lowest, 2 * 0.012f * limbs.size, 0.005f);
}

TEST_F(GaitTest, BiteOpensTheJawThenSnapsItShutAtTheEvent) {
    struct Bites final : Behaviour {
        bool OnMessage(std::string_view name) override {
            // The jaw is read inside the handler, so this checks the pose at the moment the event
            // is sent, not the one left at the end of the run.
            if (name == "DamgetoPlayer") jawAtSnap = swingOf(*transform().find("Body/Head/Jaw"));
            return true;
        }
        static float swingOf(Transform& t) { return Quat::angle(t.localRotation(), Quat::euler(0, 5, 0)); }
        // An angle cannot be negative, so -1 still being there would mean the event did not
        // arrive.
        float jawAtSnap = -1;
    };
    auto& bites = model.addComponent<Bites>();
    start(gait::bite(limbs, 0.8f, "DamgetoPlayer"));
    // Here 0.32 s is 40 percent of the 0.8 s bite; the next run ends at 65 percent, by which time
    // the event must have been sent.
    w.runFor(0.32f);
    EXPECT_GT(Bites::swingOf(find("Body/Head/Jaw")), 30.0f) << "wide open before the snap";
    w.runFor(0.2f);
    EXPECT_GE(bites.jawAtSnap, 0.0f);
    EXPECT_LT(bites.jawAtSnap, 6.0f) << "nearly shut when the bite lands";
}

TEST_F(GaitTest, DeathFallTopplesToTheGivenSideAndStaysDown) {
    start(gait::deathFall(limbs, 1.2f, 1.0f));
    w.runFor(1.5f);
    Vec3 up = find("Body").localRotation() * Quat::euler(0, 5, 0).inverse() * Vec3::up();
    // An up vector with x above 0.95 is within about 18 degrees of pointing straight to the right.
    EXPECT_GT(up.x, 0.95f) << "lying on its right side";
    float y = find("Body").localPosition().y;
    EXPECT_LT(y, 2.0f - 0.3f * limbs.size);
    w.runFor(1.0f);
    // Compared exactly: once the one-shot has ended, its last pose must hold without any drift.
    EXPECT_EQ(find("Body").localPosition().y, y);
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(GaitTest, RecoilKicksTheBarrelBackAndReturns) {
    start(gait::recoil("Head", 0.3f));
    w.step(2);
    // The head rests at z 1, so two frames in it must already be more than 0.1 behind that.
    EXPECT_LT(find("Body/Head").localPosition().z, 1.0f - 0.1f);
    w.runFor(0.5f);
    EXPECT_NEAR(find("Body/Head").localPosition().z, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace rexo
