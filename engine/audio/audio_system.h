#pragma once
// The audio of a world: one mixer, its output and the global volume (the sound toggle). Starts silent; the
// window app calls openDevice(). Playback runs on real time, so pausing the game (time scale 0) does not
// pause sound.
#include <memory>

#include "engine/audio/audio_output.h"
#include "engine/audio/mixer.h"
#include "engine/core/subsystem.h"

namespace rexo {

class AudioSystem final : public Subsystem {
  public:
    explicit AudioSystem(World&) : output_(std::make_unique<SilentOutput>(mixer_)) {}

    Mixer& mixer() { return mixer_; }
    // Sends the mix to the sound device; keeps the silent output when none opens. True when audible.
    bool openDevice();
    bool audible() const { return output_->audible(); }

    void setGlobalVolume(float volume) { mixer_.setGlobalVolume(volume); }
    float globalVolume() const { return mixer_.globalVolume(); }

    void beginFrame(World& world) override;

  private:
    Mixer mixer_;  // declared first: the output, which may pull from it on another thread, goes first
    std::unique_ptr<AudioOutput> output_;
};

// The current world's global volume, for game code.
struct Audio {
    static void setVolume(float volume);
    static float volume();
};

}  // namespace rexo
