/*
 * Adds mono voices into a caller's buffer and advances their positions. mix() and skip() share
 * run(), so a voice ends at the same sample whether or not it is heard. Public calls hold mutex_
 * while they touch the voices, whereas find() and run() rely on the caller already holding it.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace rexo {
namespace {

// Linear up to the knee, then bending smoothly towards full scale, so loud pile-ups do not crackle.
float limit(float x) {
    constexpr float kKnee = 0.75f, kRoom = 1.0f - kKnee;
    float a = std::fabs(x);
    if (a <= kKnee) return x;
    // At x = 1.0 this gives 0.75 + 0.25 · tanh(1) ≈ 0.94. The curve leaves the knee with slope 1,
    // so there is no corner there.
    return std::copysign(kKnee + kRoom * std::tanh((a - kKnee) / kRoom), x);
}

}  // namespace

Mixer::VoiceId Mixer::play(AudioClipPtr clip, float volume, bool loop) {
    // Rejecting empty clips also guarantees that run() advances at least one sample per pass; a
    // looping empty clip would spin forever.
    if (!clip || clip->samples.empty()) return 0;
    std::lock_guard lock(mutex_);
    VoiceId id = nextId_++;
    voices_.push_back({id, std::move(clip), 0, mathf::clamp01(volume), loop});
    return id;
}

Mixer::Voice* Mixer::find(VoiceId id) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == id; });
    return it == voices_.end() ? nullptr : &*it;
}

void Mixer::stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [&](const Voice& v) { return v.id == id; });
}

void Mixer::setVolume(VoiceId id, float volume) {
    std::lock_guard lock(mutex_);
    if (Voice* v = find(id)) v->volume = mathf::clamp01(volume);
}

void Mixer::setLoop(VoiceId id, bool loop) {
    std::lock_guard lock(mutex_);
    if (Voice* v = find(id)) v->loop = loop;
}

bool Mixer::isPlaying(VoiceId id) const {
    std::lock_guard lock(mutex_);
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == id; });
}

size_t Mixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

void Mixer::setGlobalVolume(float volume) {
    std::lock_guard lock(mutex_);
    globalVolume_ = mathf::clamp01(volume);
}

float Mixer::globalVolume() const {
    std::lock_guard lock(mutex_);
    return globalVolume_;
}

void Mixer::mix(float* out, size_t frames) {
    std::fill(out, out + frames, 0.0f);
    std::lock_guard lock(mutex_);
    run(out, frames);
    for (size_t i = 0; i < frames; ++i) out[i] = limit(out[i] * globalVolume_);
}

void Mixer::skip(size_t frames) {
    std::lock_guard lock(mutex_);
    run(nullptr, frames);
}

void Mixer::run(float* out, size_t frames) {
    for (Voice& v : voices_) {
        const std::vector<float>& s = v.clip->samples;
        size_t done = 0;
        while (done < frames) {
            // A looping 100-sample clip at position 90, asked for 30 frames, adds 10 samples,
            // wraps, then adds 20 and stops at position 20.
            size_t n = std::min(frames - done, s.size() - v.position);
            if (out)
                for (size_t i = 0; i < n; ++i) out[done + i] += s[v.position + i] * v.volume;
            done += n;
            v.position += n;
            if (v.position < s.size()) break;
            // Leaving the position at the clip's end is what marks the voice for removal below.
            if (!v.loop) break;
            v.position = 0;
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return v.position >= v.clip->samples.size(); });
}

}  // namespace rexo
