/*
 * Holds the starting values of the ready-made effects. Each case names just the fields that differ
 * from the defaults in ParticleSettings, in the order they are declared there, as designated
 * initializers require. The constructor that takes a preset stores the result as the system's own
 * settings, so later changes to one system leave the others alone. Looping presets stream by
 * `rate`; the rest leave the rate at 0 and rely on a burst at time 0, which play() fires at once.
 */
#include "engine/render/particle_system.h"

namespace rexo {

ParticleSettings ParticleSystem::presetSettings(ParticlePreset preset) {
    ParticleSettings s;
    switch (preset) {
        // With 12 particles a second living at most 2.5 seconds, about 30 are alive at once, well
        // under the default cap of 256. They swell to three times their start size, 1.8 to 3
        // units, while fading out, and the positive y gravity makes them rise faster.
        case ParticlePreset::Smoke:
            s = {.duration = 2,
                 .looping = true,
                 .rate = 12,
                 .lifetimeMin = 1.5f,
                 .lifetimeMax = 2.5f,
                 .speedMin = 0.5f,
                 .speedMax = 1.5f,
                 .sizeMin = 0.6f,
                 .sizeMax = 1.0f,
                 .endSize = 3,
                 .startColor = {0.35f, 0.35f, 0.35f, 0.7f},
                 .endColor = {0.6f, 0.6f, 0.6f, 0},
                 .gravity = {0, 0.6f, 0},
                 .spread = 20,
                 .radius = 0.2f};
            break;
        // Flames shrink to a fifth of their start size, so one of 0.8 ends at 0.16. At 40 a second
        // and at most 0.8 seconds of life, about 32 are alive at once.
        case ParticlePreset::Fire:
            s = {.duration = 1,
                 .looping = true,
                 .rate = 40,
                 .lifetimeMin = 0.4f,
                 .lifetimeMax = 0.8f,
                 .speedMin = 1,
                 .speedMax = 2.5f,
                 .sizeMin = 0.4f,
                 .sizeMax = 0.8f,
                 .endSize = 0.2f,
                 .startColor = {1, 0.8f, 0.3f, 1},
                 .endColor = {1, 0.2f, 0, 0},
                 .gravity = {0, 2, 0},
                 .spread = 15,
                 .radius = 0.3f,
                 .additive = true,
                 .softness = 0.8f};
            break;
        // Emission ends after 0.5 seconds, but sparks live up to 0.7, so isPlaying() stays true
        // until the last one has died.
        case ParticlePreset::Sparks:
            s = {.duration = 0.5f,
                 .bursts = {{0, 30}},
                 .lifetimeMin = 0.3f,
                 .lifetimeMax = 0.7f,
                 .speedMin = 5,
                 .speedMax = 10,
                 .sizeMin = 0.06f,
                 .sizeMax = 0.12f,
                 .endSize = 0.5f,
                 .startColor = {1, 0.9f, 0.5f, 1},
                 .endColor = {1, 0.5f, 0.1f, 0},
                 .gravity = {0, -9.8f, 0},
                 .spread = 70,
                 .additive = true,
                 .softness = 0.3f};
            break;
        // Built like the sparks but without `additive`, so the drops cover what is behind them;
        // added light could not darken a bright background.
        case ParticlePreset::Blood:
            s = {.duration = 0.5f,
                 .bursts = {{0, 25}},
                 .lifetimeMin = 0.4f,
                 .lifetimeMax = 0.8f,
                 .speedMin = 2,
                 .speedMax = 5,
                 .sizeMin = 0.12f,
                 .sizeMax = 0.25f,
                 .endSize = 0.6f,
                 .startColor = {0.6f, 0, 0, 1},
                 .endColor = {0.35f, 0, 0, 0},
                 .gravity = {0, -9.8f, 0},
                 .spread = 50,
                 .softness = 0.2f};
            break;
        // No `endSize` is given, so the default of 1 keeps each coin's size until it dies. A coin
        // thrown straight up at 7 units a second climbs for about 0.7 seconds, to roughly 2.5
        // units, and then falls.
        case ParticlePreset::Coins:
            s = {.duration = 1,
                 .bursts = {{0, 16}},
                 .lifetimeMin = 0.8f,
                 .lifetimeMax = 1.2f,
                 .speedMin = 4,
                 .speedMax = 7,
                 .sizeMin = 0.3f,
                 .sizeMax = 0.4f,
                 .startColor = {1, 0.82f, 0.2f, 1},
                 .endColor = {1, 0.75f, 0.1f, 0},
                 .gravity = {0, -9.8f, 0},
                 .spread = 35,
                 .softness = 0.1f};
            break;
        // A particle lives at most 0.1 seconds, about six frames at 60 a second. Gravity stays at
        // zero, as it would hardly show in that time.
        case ParticlePreset::MuzzleFlash:
            s = {.duration = 0.1f,
                 .bursts = {{0, 6}},
                 .lifetimeMin = 0.05f,
                 .lifetimeMax = 0.1f,
                 .speedMin = 0,
                 .speedMax = 1,
                 .sizeMin = 0.4f,
                 .sizeMax = 0.7f,
                 .endSize = 1.5f,
                 .startColor = {1, 0.9f, 0.6f, 1},
                 .endColor = {1, 0.6f, 0.2f, 0},
                 .spread = 10,
                 .additive = true,
                 .softness = 0.6f};
            break;
        // A spread of 180 opens the cone to all directions. The drag of 2.5 takes about 4 percent
        // of the speed in each frame at 60 a second, so the fast start slows to a hanging cloud.
        case ParticlePreset::Explosion:
            s = {.duration = 1,
                 .bursts = {{0, 50}},
                 .lifetimeMin = 0.5f,
                 .lifetimeMax = 1.2f,
                 .speedMin = 3,
                 .speedMax = 8,
                 .sizeMin = 0.8f,
                 .sizeMax = 1.6f,
                 .endSize = 2.5f,
                 .startColor = {1, 0.7f, 0.25f, 1},
                 .endColor = {0.25f, 0.2f, 0.2f, 0},
                 .gravity = {0, 1, 0},
                 .drag = 2.5f,
                 .spread = 180,
                 .radius = 0.5f,
                 .additive = true};
            break;
        // A half-angle of 85 degrees sends the dust out over almost the whole upper half-sphere,
        // and drag soon slows it.
        case ParticlePreset::Dust:
            s = {.duration = 1,
                 .bursts = {{0, 20}},
                 .lifetimeMin = 0.8f,
                 .lifetimeMax = 1.5f,
                 .speedMin = 1,
                 .speedMax = 3,
                 .sizeMin = 0.5f,
                 .sizeMax = 1.0f,
                 .endSize = 2.5f,
                 .startColor = {0.72f, 0.65f, 0.52f, 0.6f},
                 .endColor = {0.72f, 0.65f, 0.52f, 0},
                 .gravity = {0, 0.3f, 0},
                 .drag = 1.5f,
                 .spread = 85};
            break;
    }
    // A value that matches no case gets the plain defaults, which have neither rate nor bursts and
    // so emit nothing on their own.
    return s;
}

}  // namespace rexo
