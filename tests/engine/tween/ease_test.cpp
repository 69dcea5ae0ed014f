/*
 * Compares the easing curves with values worked out by hand, including the ends and progress
 * outside 0 to 1, then checks how far the spring overshoots.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

namespace rexo {
namespace {

struct Sample {
    Ease curve;
    float t;
    float expected;
};

TEST(Ease, CurvesAtSamplePoints) {
    // For example, Spring at 0.5 has the sine of 0.5·π·0.5125, about 0.721, times 0.5^2.2, about
    // 0.218. Adding 0.5 and multiplying by 1.6 gives about 1.051.
    const Sample samples[] = {
        {Ease::OutExpo, 0.0f, 0.0f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::OutExpo, 1.0f, 1.0f},
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::Linear, 1.0f, 1.0f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutQuad, 1.0f, 1.0f},
        {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::OutSine, 1.0f, 1.0f},
        // (sin(t·π·(0.2 + 2.5·t³))·(1 − t)^2.2 + t)·(1 + 1.2·(1 − t)), worked by hand
        {Ease::Spring, 0.0f, 0.0f},
        {Ease::Spring, 0.25f, 0.66333671f},
        {Ease::Spring, 0.5f, 1.05101580f},
        {Ease::Spring, 1.0f, 1.0f},
        // 2^(−10t)·sin(2π·t / 0.3): the first crest at t = 0.075, rest at both ends
        {Ease::Punch, 0.0f, 0.0f},
        {Ease::Punch, 0.075f, 0.59460356f},
        {Ease::Punch, 0.15f, 0.0f},
        {Ease::Punch, 1.0f, 0.0f},
        // progress is clamped
        {Ease::Spring, -0.5f, 0.0f},
        {Ease::Spring, 1.5f, 1.0f},
        {Ease::OutExpo, 2.0f, 1.0f},
    };
    for (const Sample& s : samples)
        EXPECT_NEAR(ease(s.curve, s.t), s.expected, 1e-5f) << "curve " << int(s.curve) << " at t = " << s.t;
}

TEST(Ease, SpringOvershootsBeforeSettling) {
    float peak = 0;
    // Samples in steps of 0.01, fine enough to come close to the crest without knowing where it
    // lies.
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, ease(Ease::Spring, i / 100.0f));
    EXPECT_GT(peak, 1.05f);
    EXPECT_LT(peak, 1.2f);
}

}  // namespace
}  // namespace rexo
