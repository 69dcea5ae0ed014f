/*
 * Runs the life of one system's particles. Update() hands the frame time to simulate(), which
 * ages, moves and removes the living ones before it emits, so a new particle first moves in the
 * next step. Streamed particles and bursts both pass through emit(), which stops at maxParticles
 * and builds each one with spawn().
 */
#include "engine/render/particle_system.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"

namespace rexo {

// Consecutive seeds keep two systems with equal settings from starting on the same random
// sequence.
unsigned ParticleSystem::nextSeed() {
    static unsigned seed = 1;
    return seed++;
}

void ParticleSystem::OnEnable() {
    world().subsystem<Renderer>().particleSystems().add(*this);
    if (settings_.playOnEnable) play();
}

void ParticleSystem::OnDisable() {
    if (Renderer* r = world().findSubsystem<Renderer>()) r->particleSystems().remove(*this);
    stop(true);
}

void ParticleSystem::play() {
    playing_ = emitting_ = true;
    cycleTime_ = 0;
    rateCarry_ = 0;
    emitDue(-1, 0);  // bursts at time 0 fire at once
}

void ParticleSystem::stop(bool clear) {
    playing_ = emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count && particleCount() < settings_.maxParticles; ++i) particles_.push_back(spawn());
}

ParticleSystem::Particle ParticleSystem::spawn() {
    const ParticleSettings& s = settings_;
    // A direction in the cone around +y, uniform over the cap.
    float spread = mathf::clamp(s.spread, 0.0f, 180.0f) * mathf::kDeg2Rad;
    // Equal steps in the cosine cover equal areas of a sphere; drawing the angle itself would
    // crowd particles around the axis. A spread of 60 degrees gives cosines from 0.5 to 1.
    float cosT = 1 - random(0, 1) * (1 - std::cos(spread));
    float sinT = std::sqrt(std::max(0.0f, 1 - cosT * cosT));
    float phi = random(0, 2 * mathf::kPi);
    Vec3 local{sinT * std::cos(phi), cosT, sinT * std::sin(phi)};
    const Transform& t = transform();
    Vec3 dir = t.rotation() * local;
    Particle p;
    p.position = t.position() + dir * random(0, std::max(s.radius, 0.0f));
    // The upper bound is raised to the lower one where they are swapped, since the distribution
    // requires lo <= hi.
    p.velocity = dir * random(s.speedMin, std::max(s.speedMin, s.speedMax));
    // The floor keeps the division by lifetime in colorOf() and sizeOf() away from zero.
    p.lifetime = std::max(random(s.lifetimeMin, std::max(s.lifetimeMin, s.lifetimeMax)), 1e-3f);
    p.size = random(s.sizeMin, std::max(s.sizeMin, s.sizeMax));
    return p;
}

// The interval excludes `from` and includes `to`, so a burst on the border of two frames fires
// once. A `from` of -1 takes in time 0.
void ParticleSystem::emitDue(float from, float to) {
    for (const ParticleBurst& b : settings_.bursts)
        if (b.time > from && b.time <= to) emit(b.count);
}

void ParticleSystem::Update() {
    simulate(world().clock().deltaTime());
}

void ParticleSystem::simulate(float dt) {
    if (dt <= 0) return;
    const ParticleSettings& s = settings_;
    // Clamped so that a long frame stops a particle instead of reversing it: drag 2.5 with dt 0.5
    // would give -0.25.
    float keep = std::max(0.0f, 1 - s.drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + s.gravity * dt) * keep;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
        float duration = std::max(s.duration, 1e-3f);
        float from = cycleTime_, to = cycleTime_ + dt;
        // Fractions carry over: a rate of 12 at 60 frames a second adds 0.2 a frame, about one
        // particle every five frames.
        rateCarry_ += s.rate * dt;
        int streamed = static_cast<int>(rateCarry_);
        rateCarry_ -= streamed;
        emit(streamed);
        emitDue(from, std::min(to, duration));
        if (to >= duration) {
            if (s.looping) {
                // With duration 1, a step from 0.95 to 1.05 first fires the bursts up to 1, then
                // wraps to 0.05 and fires those from 0 to 0.05.
                cycleTime_ = to - duration;
                emitDue(-1, cycleTime_);
            } else {
                emitting_ = false;
            }
        } else {
            cycleTime_ = to;
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

Color ParticleSystem::colorOf(const Particle& p) const {
    return Color::lerp(settings_.startColor, settings_.endColor, p.age / p.lifetime);
}

float ParticleSystem::sizeOf(const Particle& p) const {
    return p.size * mathf::lerp(1.0f, settings_.endSize, p.age / p.lifetime);
}

}  // namespace rexo
