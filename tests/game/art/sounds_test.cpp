/*
 * Measures the samples of every sound for length, peak and loudness, and checks that each ends
 * near silence except the tank engine, whose end must meet its start.
 */
#include "game/art/Sounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace game {
namespace {
using rexo::AudioClipPtr;

TEST(Sounds, EverySoundIsMadeAudibleBoundedAndNamed) {
    std::set<std::string> names;
    for (int i = 0; i < kSoundCount; ++i) {
        AudioClipPtr clip = soundClip(static_cast<Sound>(i));
        ASSERT_TRUE(clip) << i;
        SCOPED_TRACE(clip->name);
        names.insert(clip->name);
        EXPECT_GE(clip->length(), 0.05f);
        EXPECT_LE(clip->length(), 3.0f);
        float peak = 0;
        double energy = 0;
        for (float v : clip->samples) {
            // Comes first because std::max(peak, NaN) keeps peak and would hide the bad sample.
            ASSERT_TRUE(std::isfinite(v));
            peak = std::max(peak, std::fabs(v));
            energy += double(v) * v;
        }
        EXPECT_LE(peak, 1.0f);
        EXPECT_GT(peak, 0.3f);
        // Root mean square: a single full sample among 10,000 silent ones gives 0.01 and fails.
        EXPECT_GT(std::sqrt(energy / clip->samples.size()), 0.02) << "not just a click";
        if (static_cast<Sound>(i) != Sound::TankEngine) {
            EXPECT_LT(std::fabs(clip->samples.back()), 1e-3f) << "ends without a click";
        }
    }
    EXPECT_EQ(names.size(), size_t(kSoundCount));
    EXPECT_EQ(soundClip(Sound::Roar), soundClip(Sound::Roar)) << "made once, shared";
}

TEST(Sounds, TankEngineLoopsWithoutASeam) {
    const std::vector<float>& s = soundClip(Sound::TankEngine)->samples;
    float typicalStep = 0;
    // Finds the largest jump between neighbours; if that is 0.02, ends of 0.10 and 0.13 fail.
    for (size_t i = 1; i < s.size(); ++i) typicalStep = std::max(typicalStep, std::fabs(s[i] - s[i - 1]));
    EXPECT_LE(std::fabs(s.front() - s.back()), typicalStep);
}

}  // namespace
}  // namespace game
