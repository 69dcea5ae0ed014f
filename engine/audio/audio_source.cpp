/*
 * Turns play and volume calls on a component into voices of the world's mixer, keeping their ids
 * so that they can be stopped or changed later. Starting a voice goes through mixer(); the other
 * calls use mixerIfAny() and cope with a world that has no audio system.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"

namespace rexo {

Mixer& AudioSource::mixer() const {
    return world().subsystem<AudioSystem>().mixer();
}

Mixer* AudioSource::mixerIfAny() const {
    auto* s = world().findSubsystem<AudioSystem>();
    return s ? &s->mixer() : nullptr;
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) return;
    Mixer& m = mixer();
    // Without this the former voice would play on with its id lost.
    m.stop(voice_);
    voice_ = m.play(clip_, volume_, loop_);
}

void AudioSource::stop() {
    Mixer* m = mixerIfAny();
    if (!m) return;
    m->stop(voice_);
    for (const Shot& s : shots_) m->stop(s.voice);
    voice_ = 0;
    shots_.clear();
}

void AudioSource::playOneShot(AudioClipPtr clip, float volumeScale) {
    if (!isActiveAndEnabled()) return;
    Mixer& m = mixer();
    // Drops ended shots, so the list does not grow with every call.
    std::erase_if(shots_, [&](const Shot& s) { return !m.isPlaying(s.voice); });
    if (Mixer::VoiceId id = m.play(std::move(clip), volume_ * volumeScale, false))
        shots_.push_back({id, volumeScale});
}

bool AudioSource::isPlaying() const {
    Mixer* m = mixerIfAny();
    return m && voice_ && m->isPlaying(voice_);
}

void AudioSource::setLoop(bool on) {
    loop_ = on;
    if (Mixer* m = mixerIfAny()) m->setLoop(voice_, on);
}

void AudioSource::setVolume(float volume) {
    volume_ = mathf::clamp01(volume);
    Mixer* m = mixerIfAny();
    if (!m) return;
    m->setVolume(voice_, volume_);
    // Each shot keeps its own scale: at volume 0.5 a shot of scale 0.4 plays at 0.2.
    for (const Shot& s : shots_) m->setVolume(s.voice, volume_ * s.scale);
}

void AudioSource::OnEnable() {
    if (playOnEnable_) play();
}

}  // namespace rexo
