/*
 * Plays the mixer through SDL, whose callback thread fetches samples with pull() while update()
 * has nothing to do. openSdlOutput() hands out only an output whose open() succeeded; otherwise it
 * returns null, and the destructor undoes whatever steps had been completed.
 */
#include <SDL.h>

#include <string>

#include "engine/audio/audio_output.h"
#include "engine/platform/log.h"

namespace rexo {
namespace {

class SdlOutput final : public AudioOutput {
  public:
    explicit SdlOutput(Mixer& mixer) : mixer_(mixer) {}
    ~SdlOutput() override {
        if (device_) SDL_CloseAudioDevice(device_);  // waits for a running callback
        if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    void update(float) override {}
    bool audible() const override { return true; }

    bool open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("no audio");
        // Set before the device is tried, so a failed open still releases the subsystem.
        initialised_ = true;
        SDL_AudioSpec want{};
        want.freq = kSampleRate;
        want.format = AUDIO_F32SYS;
        want.channels = 1;
        want.samples = 512;
        want.callback = &SdlOutput::pull;
        // The callback keeps this raw pointer, so the object must stay at one address until the
        // device closes.
        want.userdata = this;
        device_ =
            SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);  // SDL converts to what the device takes
        if (!device_) return fail("no audio device");
        // SDL opens devices paused; the callback starts pulling only after this call.
        SDL_PauseAudioDevice(device_, 0);
        log::info("audio", std::string("playing through ") + SDL_GetCurrentAudioDriver());
        return true;
    }

  private:
    static bool fail(const char* what) {
        log::warn("audio", std::string(what) + ", staying silent: " + SDL_GetError());
        return false;
    }
    static void pull(void* self, Uint8* stream, int bytes) {
        static_cast<SdlOutput*>(self)->mixer_.mix(reinterpret_cast<float*>(stream), bytes / sizeof(float));
    }

    Mixer& mixer_;
    SDL_AudioDeviceID device_ = 0;
    bool initialised_ = false;
};

}  // namespace

std::unique_ptr<AudioOutput> openSdlOutput(Mixer& mixer) {
    auto output = std::make_unique<SdlOutput>(mixer);
    if (!output->open()) return nullptr;
    return output;
}

}  // namespace rexo
