#pragma once
// Where the mix goes: the sound device, or nowhere. The silent output still plays every voice on in real
// time, so that is-playing and clip lengths stay true in headless runs and tests.
#include <memory>

#include "engine/audio/mixer.h"

namespace rexo {

class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    // Called once per frame with the real (unscaled) frame time.
    virtual void update(float realDt) = 0;
    virtual bool audible() const = 0;
};

class SilentOutput final : public AudioOutput {
  public:
    explicit SilentOutput(Mixer& mixer) : mixer_(mixer) {}
    void update(float realDt) override;
    bool audible() const override { return false; }

  private:
    Mixer& mixer_;
    double pending_ = 0;  // fraction of a sample carried to the next frame
};

// Opens the default SDL audio device pulling from the mixer; null when no device opens.
std::unique_ptr<AudioOutput> openSdlOutput(Mixer& mixer);

}  // namespace rexo
