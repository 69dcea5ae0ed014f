#pragma once
// The audio of a world: one mixer, its output and the global volume (the sound toggle). Starts silent; the
// window app calls openDeviceInBackground() once its first frame is up. Playback runs on real time, so
// pausing the game (time scale 0) does not pause sound.
#include <future>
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
    // The same on a worker thread (opening a device can take a tenth of a second); the silent output plays on
    // until the first frame after the device is open. A device that does not open leaves the game silent.
    void openDeviceInBackground();
    bool audible() const { return output_->audible(); }

    void setGlobalVolume(float volume) { mixer_.setGlobalVolume(volume); }
    float globalVolume() const { return mixer_.globalVolume(); }

    void beginFrame(World& world) override;

  private:
    Mixer mixer_;  // declared first: the output, which may pull from it on another thread, goes first
    std::unique_ptr<AudioOutput> output_;
    std::future<std::unique_ptr<AudioOutput>> opening_;  // last: a destroyed system first waits for it
};

// The current world's global volume, for game code.
struct Audio {
    static void setVolume(float volume);
    static float volume();
};

}  // namespace rexo
