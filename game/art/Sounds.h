#pragma once
// The game's synthesized sounds. All are made in turn on a worker thread, started by StartMakingSounds() at
// boot (or by the first request), and then shared: every source that plays a sound plays the same samples.
#include "engine/audio/audio_clip.h"

namespace game {

enum class Sound {
    Stomp,     // a giant footfall
    Footstep,  // a person's step
    Roar,
    Bite,
    Explosion,     // a short, crackling blast
    BigExplosion,  // a deep blast with a long rumble
    Gunfire,       // one rifle shot
    TankShot,
    TankEngine,  // loops seamlessly
    HumanCry,
    ButtonClick,
    Coins,
    LevelComplete,  // sting
    LevelFail,      // sting
    TimeUp,         // beeps
};

inline constexpr int kSoundCount = static_cast<int>(Sound::TimeUp) + 1;

void StartMakingSounds();
// Waits until the sound is made.
rexo::AudioClipPtr soundClip(Sound sound);

}  // namespace game
