#pragma once
// Sums the playing voices into one mono stream. The sound device pulls the mix from its own thread, so every
// call takes the mixer's lock; the critical sections are a few hundred samples long.
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace rexo {

class Mixer {
  public:
    using VoiceId = uint64_t;  // 0 is no voice

    // Starts a voice at the clip's beginning; volume is clamped to 0..1. Returns 0 for an empty clip.
    VoiceId play(AudioClipPtr clip, float volume, bool loop);
    void stop(VoiceId id);
    void setVolume(VoiceId id, float volume);
    void setLoop(VoiceId id, bool loop);
    // False once a voice has ended or was stopped.
    bool isPlaying(VoiceId id) const;
    size_t voiceCount() const;

    // Scales the whole mix, 0..1.
    void setGlobalVolume(float volume);
    float globalVolume() const;

    // Writes `frames` samples: the voices' sum times the global volume, limited softly to −1..1.
    void mix(float* out, size_t frames);
    // Plays `frames` samples without producing them (the silent output).
    void skip(size_t frames);

  private:
    struct Voice {
        VoiceId id;
        AudioClipPtr clip;
        size_t position;
        float volume;
        bool loop;
    };
    Voice* find(VoiceId id);
    // Moves every voice on by `frames`, adding its samples to out when given; drops voices that end.
    void run(float* out, size_t frames);

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
    float globalVolume_ = 1.0f;
};

}  // namespace rexo
