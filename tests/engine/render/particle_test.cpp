// Particle effects: play, stop, bursts, loops and the presets.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "support/test_world.h"

using namespace rexo;
using rexo::testing::TestWorld;

namespace {

// All `count` particles come at time 0 of a half-second cycle and live exactly `life` seconds,
// because the shortest and the longest lifetime are equal. That lets the tests below work out
// counts by hand.
ParticleSettings burst(int count, float life, bool looping = false) {
    ParticleSettings s;
    s.duration = 0.5f;
    s.looping = looping;
    s.bursts = {{0, count}};
    s.lifetimeMin = s.lifetimeMax = life;
    return s;
}

}  // namespace

TEST(Particles, ABurstPlaysUntilItsLastParticleDies) {
    TestWorld w;
    auto& ps = w.make("fx").addComponent<ParticleSystem>(burst(12, 1.0f));
    EXPECT_TRUE(ps.isPlaying()) << "plays when enabled";
    EXPECT_EQ(ps.particleCount(), 12) << "a burst at 0 fires at once";
    // 0.6 s is past the 0.5 s cycle but short of the 1 s lifetime, so emission has ended while all
    // 12 particles live on. The next run brings the total to 1.1 s, past both.
    w.runFor(0.6f);
    EXPECT_FALSE(ps.isEmitting()) << "the cycle is over";
    EXPECT_TRUE(ps.isPlaying()) << "its particles still live";
    EXPECT_EQ(ps.particleCount(), 12);
    w.runFor(0.5f);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
}

TEST(Particles, ALoopRepeatsItsBurstsUntilStopped) {
    TestWorld w;
    auto& ps = w.make("fx").addComponent<ParticleSystem>(burst(5, 0.3f, true));
    w.runFor(1.05f);  // bursts at 0, 0.5 and 1.0; each lives 0.3 s
    EXPECT_TRUE(ps.isPlaying());
    // Just the burst at 1.0 is alive at 1.05 s: the one at 0.5 died at 0.8.
    EXPECT_EQ(ps.particleCount(), 5);
    ps.stop();
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 5) << "stopping lets the living particles fade out";
    w.runFor(1.0f);
    EXPECT_EQ(ps.particleCount(), 0) << "and emits no more";
    // Started again, because the count is already 0 here and stop(true) would otherwise be tested
    // on a system that had been stopped.
    ps.play();
    ps.stop(true);
    EXPECT_EQ(ps.particleCount(), 0) << "stop(true) clears";
}

TEST(Particles, RateStreamsParticlesOverTheCycle) {
    TestWorld w;
    ParticleSettings s;
    s.duration = 1;
    s.rate = 30;
    // Five seconds outlast the run, so no particle dies and the count is the total emitted.
    // Running two cycles' time would give about 60 if emission went on after the first.
    s.lifetimeMin = s.lifetimeMax = 5;
    auto& ps = w.make("fx").addComponent<ParticleSystem>(s);
    w.runFor(2.0f);
    EXPECT_NEAR(ps.particleCount(), 30, 1) << "one second of emission at 30 a second";
}

TEST(Particles, TimeScaleZeroFreezesThem) {
    TestWorld w;
    auto& ps = w.make("fx").addComponent<ParticleSystem>(ParticlePreset::Sparks);
    w.step();
    // A copy, to compare with the live particles after the frozen second.
    std::vector<ParticleSystem::Particle> before = ps.particles();
    w->clock().setTimeScale(0);
    w.runFor(1.0f);
    ASSERT_EQ(ps.particleCount(), static_cast<int>(before.size()));
    EXPECT_EQ(ps.particles()[0].position, before[0].position);
    EXPECT_TRUE(ps.isPlaying());
}

TEST(Particles, DeactivatingClearsAndReactivatingReplays) {
    TestWorld w;
    GameObject& go = w.make("fx");
    auto& ps = go.addComponent<ParticleSystem>(burst(8, 2));
    // The particles live 2 s, so a count of 0 right after this means they were removed and did not
    // fade. Switching the object on starts afresh with a single burst: 8, not 16.
    go.setActive(false);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 0);
    go.setActive(true);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 8);

    ParticleSettings manual = burst(8, 2);
    manual.playOnEnable = false;
    auto& idle = w.make("idle").addComponent<ParticleSystem>(manual);
    EXPECT_FALSE(idle.isPlaying());
    // emit() works on a system that is not playing and adds just the number asked for, not the
    // burst's 8.
    idle.emit(3);
    EXPECT_EQ(idle.particleCount(), 3);
}

TEST(Particles, ParticlesLeaveAlongTheObjectsUpWithinTheSpread) {
    TestWorld w;
    GameObject& go = w.make("fx");
    // Turned before the component is added, since the burst fires as soon as it is enabled and
    // takes its place and direction from the object then. No time is run, so the particles are
    // still at their starting point.
    go.transform().setPositionAndRotation({5, 0, 0}, Quat::euler(90, 0, 0));  // +y turned to +z
    ParticleSettings s = burst(50, 1);
    s.spread = 10;
    s.speedMin = s.speedMax = 2;
    auto& ps = go.addComponent<ParticleSystem>(s);
    for (const auto& p : ps.particles()) {
        EXPECT_EQ(p.position, Vec3(5, 0, 0));
        EXPECT_NEAR(p.velocity.length(), 2, 1e-4f);
        // The spread is the largest angle from the axis, in degrees; the extra 0.01 allows for
        // rounding.
        EXPECT_LE(Vec3::angle(p.velocity, Vec3::forward()), 10.01f);
    }
}

TEST(Particles, EveryPresetMakesAVisibleEffectThatEnds) {
    for (ParticlePreset p : {ParticlePreset::Smoke, ParticlePreset::Fire, ParticlePreset::Sparks,
                             ParticlePreset::Blood, ParticlePreset::Coins, ParticlePreset::MuzzleFlash,
                             ParticlePreset::Explosion, ParticlePreset::Dust}) {
        TestWorld w;
        auto& ps = w.make("fx").addComponent<ParticleSystem>(p);
        int most = 0;
        float alpha = 0;
        // The step comes after the body, so the first look is at time 0 and catches effects that
        // are over within a few steps.
        for (int i = 0; i < 30; ++i, w.step()) {
            most = std::max(most, ps.particleCount());
            for (const auto& q : ps.particles()) alpha = std::max(alpha, ps.colorOf(q).a);
        }
        EXPECT_GT(most, 0) << static_cast<int>(p);
        EXPECT_GT(alpha, 0.3f) << static_cast<int>(p);
        // Looping presets would never run dry without this.
        ps.stop();
        w.runFor(5.0f);
        EXPECT_EQ(ps.particleCount(), 0) << static_cast<int>(p);
    }
}

TEST(Particles, ColourAndSizeRunFromStartToEnd) {
    ParticleSettings s;
    s.startColor = {1, 0, 0, 1};
    s.endColor = {0, 0, 1, 0};
    s.endSize = 3;
    TestWorld w;
    ParticleSettings quiet = s;
    quiet.playOnEnable = false;
    auto& ps = w.make("fx").addComponent<ParticleSystem>(quiet);
    ParticleSystem::Particle half;
    half.age = 0.5f;
    half.lifetime = 1;
    half.size = 2;
    // Half way through its life each channel is the mean of start and end: red (1 + 0) / 2, alpha
    // (1 + 0) / 2.
    EXPECT_EQ(ps.colorOf(half), Color(0.5f, 0, 0.5f, 0.5f));
    // endSize is a factor on the particle's own size, not a size: half way from 1 to 3 is 2, and 2
    // * 2 = 4.
    EXPECT_FLOAT_EQ(ps.sizeOf(half), 4);
}
