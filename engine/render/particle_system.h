#pragma once
// Particle effects: bursts and short loops of camera-facing soft discs, simulated in world space with the
// scaled frame time (a time scale of 0 freezes them) and drawn instanced.
//
// play() starts a cycle of `duration` seconds: bursts fire at their times and `rate` particles a second
// stream out; a looping system starts the next cycle at the end. isPlaying() is true from play() until
// stop(), or for a non-looping system until its cycle has ended and its last particle has died. stop() ends
// emission at once and lets the living particles fade out (stop(true) clears them). Deactivating the object
// stops the effect and clears it; activating it again plays it when playOnEnable is set.
#include <random>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "engine/render/live_list.h"

namespace rexo {

enum class ParticlePreset { Smoke, Fire, Sparks, Blood, Coins, MuzzleFlash, Explosion, Dust };

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 10;
};

struct ParticleSettings {
    float duration = 1;
    bool looping = false;
    bool playOnEnable = true;
    float rate = 0;  // particles per second during the cycle
    std::vector<ParticleBurst> bursts{};
    float lifetimeMin = 0.5f, lifetimeMax = 1;
    float speedMin = 1, speedMax = 3;
    float sizeMin = 0.2f, sizeMax = 0.4f;  // start diameter, world units
    float endSize = 1;                     // diameter at death, as a multiple of the start
    Color startColor = Color::white();
    Color endColor = Color::white().withAlpha(0);
    Vec3 gravity{};         // acceleration, world units per second squared
    float drag = 0;         // share of the speed lost per second
    float spread = 30;      // half-angle of the emission cone around the object's +y, degrees (180: all ways)
    float radius = 0;       // particles start within this distance of the object
    bool additive = false;  // glows (fire, sparks, flashes) instead of covering
    float softness = 1;     // edge of the disc: 0 hard .. 1 a soft puff
    int maxParticles = 256;
};

class ParticleSystem : public Behaviour, public LiveListEntry {
  public:
    struct Particle {
        Vec3 position, velocity;
        float age = 0, lifetime = 1, size = 1;
    };

    ParticleSystem() = default;
    explicit ParticleSystem(ParticlePreset preset) : settings_(presetSettings(preset)) {}
    explicit ParticleSystem(ParticleSettings settings) : settings_(std::move(settings)) {}
    static ParticleSettings presetSettings(ParticlePreset preset);

    ParticleSettings& settings() { return settings_; }
    const ParticleSettings& settings() const { return settings_; }

    void play();
    void stop(bool clear = false);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // Adds particles at once, playing or not.
    void emit(int count);
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    Color colorOf(const Particle& p) const;
    float sizeOf(const Particle& p) const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void simulate(float dt);
    void emitDue(float from, float to);
    Particle spawn();
    float random(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    std::minstd_rand rng_{nextSeed()};
    float cycleTime_ = 0;
    float rateCarry_ = 0;
    bool playing_ = false, emitting_ = false;
    // Effects use their own random numbers, so the game's sequence does not depend on what is on screen.
    static unsigned nextSeed();
};

}  // namespace rexo
