#pragma once
// Plays clips on an object. play() starts the source's own clip (what isPlaying() reports on); playOneShot()
// adds a fire-and-forget voice. Like every component it only sounds while active and enabled: disabling or
// destroying it stops all its voices, and play() on an inactive source does nothing.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/core/component.h"

namespace rexo {

class AudioSource final : public Component {
  public:
    void setClip(AudioClipPtr clip) { clip_ = std::move(clip); }
    const AudioClipPtr& clip() const { return clip_; }

    // Starts the clip from its beginning (again, if it plays).
    void play();
    // Stops the clip and every one-shot.
    void stop();
    void playOneShot(AudioClipPtr clip, float volumeScale = 1.0f);
    bool isPlaying() const;

    void setLoop(bool on);
    bool loop() const { return loop_; }
    // 0..1; applies to the playing voices too.
    void setVolume(float volume);
    float volume() const { return volume_; }
    // Starts the clip each time the source becomes active and enabled.
    void setPlayOnEnable(bool on) { playOnEnable_ = on; }

  protected:
    void OnEnable() override;
    void OnDisable() override { stop(); }

  private:
    struct Shot {
        Mixer::VoiceId voice;
        float scale;
    };
    Mixer& mixer() const;
    Mixer* mixerIfAny() const;

    AudioClipPtr clip_;
    Mixer::VoiceId voice_ = 0;
    std::vector<Shot> shots_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool playOnEnable_ = false;
};

}  // namespace rexo
