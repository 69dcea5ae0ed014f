/*
 * Gives the settings and the name of a particle effect. Settings start from an engine preset, are
 * scaled up to city size, and are then changed where an effect needs its own colours or timing;
 * nothing is stored between calls.
 */
#include "game/art/Effects.h"

namespace game::art {
namespace {
using rexo::ParticlePreset;
using rexo::ParticleSettings;
using rexo::ParticleSystem;

// size also widens the radius, so bigger particles don't crowd into the same spot. Count and
// lifetime stay the preset's.
ParticleSettings scaled(ParticlePreset preset, float size, float speed = 1) {
    ParticleSettings s = ParticleSystem::presetSettings(preset);
    s.sizeMin *= size, s.sizeMax *= size;
    s.speedMin *= speed, s.speedMax *= speed;
    s.radius *= size;
    return s;
}
}  // namespace

ParticleSettings EffectSettings(Effect e) {
    switch (e) {
        case Effect::Dust: {
            ParticleSettings s = scaled(ParticlePreset::Dust, 2.0f, 1.5f);
            s.startColor = {0.78f, 0.7f, 0.56f, 0.6f};
            return s;
        }
        case Effect::Smoke:
            return scaled(ParticlePreset::Smoke, 1.6f, 1.4f);
        case Effect::Fire:
            return scaled(ParticlePreset::Fire, 1.8f, 1.3f);
        case Effect::Sparks: {
            ParticleSettings s = scaled(ParticlePreset::Sparks, 1.5f);
            // Keeps spraying in rounds of 0.8 s until stopped.
            s.looping = true, s.duration = 0.8f;
            return s;
        }
        case Effect::Blood:
            return scaled(ParticlePreset::Blood, 2.0f, 1.2f);
        case Effect::Explosion:
            return scaled(ParticlePreset::Explosion, 1.6f, 1.5f);
        case Effect::BigExplosion:
            return scaled(ParticlePreset::Explosion, 3.0f, 2.5f);
        case Effect::Coins:
            return scaled(ParticlePreset::Coins, 1.5f);
        case Effect::MuzzleFlash: {
            // Shooters play it at every shot.
            ParticleSettings s = scaled(ParticlePreset::MuzzleFlash, 1.4f);
            // It must wait for a shot instead of firing when its object is enabled.
            s.playOnEnable = false;
            return s;
        }
        case Effect::Splash: {
            // The Blood preset recoloured as pale water; the end colour's alpha of 0 fades the
            // drops out.
            ParticleSettings s = scaled(ParticlePreset::Blood, 2.5f, 1.5f);
            s.startColor = {0.75f, 0.88f, 0.95f, 0.9f};
            s.endColor = {0.9f, 0.95f, 1.0f, 0};
            return s;
        }
        case Effect::Count:
            break;
    }
    return {};
}

const char* EffectName(Effect e) {
    // Kept in the order of Effect, as the value is the index. Count has no entry and must not be
    // passed.
    static const char* const names[] = {"Dust",      "Smoke",        "Fire",  "Sparks",      "Blood",
                                        "Explosion", "BigExplosion", "Coins", "MuzzleFlash", "Splash"};
    return names[static_cast<int>(e)];
}

}  // namespace game::art
