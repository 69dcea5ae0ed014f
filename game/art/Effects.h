#pragma once
// The particle effects of the game at city scale: dust under stomps, smoke and fire of wrecks, sparks of
// broken electrics, blood, explosions, coin bursts and muzzle flashes.
#include "engine/render/particle_system.h"

namespace game::art {

enum class Effect {
    Dust,
    Smoke,
    Fire,
    Sparks,
    Blood,
    Explosion,
    BigExplosion,
    Coins,
    MuzzleFlash,
    Splash,
    Count
};

rexo::ParticleSettings EffectSettings(Effect effect);
const char* EffectName(Effect effect);

}  // namespace game::art
