/*
 * Checks sound sources and their mixer, first without a sound device and then with one. An
 * AudioSource starts voices in the world's Mixer, and the tests either count those voices, ask
 * whether the source is playing, or mix a short block and compare its level. While no device is
 * open, running frames moves the voices on; once one is open, it drains them in real time.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "support/test_world.h"

namespace rexo {
namespace {

using testing::TestWorld;

// A clip with every sample at one level makes the mix easy to predict: below the limiter it is the
// sum of each voice's level times its volumes.
AudioClipPtr steady(float seconds, float level) {
    return std::make_shared<const AudioClip>(
        AudioClip{"steady", std::vector<float>(static_cast<size_t>(seconds * kSampleRate), level)});
}

class AudioSourceTest : public ::testing::Test {
  protected:
    Mixer& mixer() { return w->subsystem<AudioSystem>().mixer(); }
    // Mixes 64 samples on the test's own thread and returns the last one. With steady clips that
    // single sample gives the combined level of the voices.
    float mixedSample() {
        float out[64];
        mixer().mix(out, 64);
        return out[63];
    }

    TestWorld w;
    GameObject& speaker = w.make("speaker");
    AudioSource& source = speaker.addComponent<AudioSource>();
};

TEST_F(AudioSourceTest, SilentSourcePlaysForTheClipsLength) {
    source.setClip(steady(0.5f, 0.1f));
    source.play();
    EXPECT_FALSE(w->subsystem<AudioSystem>().audible());
    // No device is open, yet the clip ends on time: it still plays at 0.45 s and is over by 0.55
    // s.
    w.runFor(0.45f);
    EXPECT_TRUE(source.isPlaying());
    w.runFor(0.1f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, LoopPlaysOnUntilStoppedAndPausingTheGameDoesNotPauseSound) {
    source.setClip(steady(0.2f, 0.1f));
    source.setLoop(true);
    source.play();
    w.runFor(1.0f);
    EXPECT_TRUE(source.isPlaying());
    // Clearing the loop acts on the voice already playing. The pass under way lasts at most 0.2 s
    // more, so 0.25 s is enough to end it.
    source.setLoop(false);
    w.runFor(0.25f);
    EXPECT_FALSE(source.isPlaying()) << "the last pass ends";

    source.play();
    w->clock().setTimeScale(0);
    // The voice still runs out although game time stands still, so sound follows unscaled time.
    w.runFor(0.25f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsSoundAlongsideButDoNotCountAsPlaying) {
    source.setClip(steady(1, 0.1f));
    source.playOneShot(steady(1, 0.2f), 0.5f);
    EXPECT_FALSE(source.isPlaying());
    // The one-shot's level 0.2 times its own volume 0.5 gives 0.1; play then adds the source's
    // clip at 0.1.
    EXPECT_NEAR(mixedSample(), 0.1f, 1e-6f);
    source.play();
    EXPECT_NEAR(mixedSample(), 0.2f, 1e-6f);
    // Both voices are halved: 0.1 * 0.5 + 0.2 * 0.5 * 0.5 = 0.1. If the one-shot kept its old
    // volume the sum would be 0.15.
    source.setVolume(0.5f);
    EXPECT_NEAR(mixedSample(), 0.1f, 1e-6f) << "the volume reaches the playing voices";
}

TEST_F(AudioSourceTest, DisablingOrDestroyingTheSourceStopsItsVoices) {
    source.setClip(steady(5, 0.1f));
    source.play();
    source.playOneShot(steady(5, 0.1f));
    EXPECT_EQ(mixer().voiceCount(), 2u);
    speaker.setActive(false);
    // Switching the object off silences it at once, with no frame in between, whereas the destroy
    // below is checked after a frame.
    EXPECT_EQ(mixer().voiceCount(), 0u);
    source.play();
    EXPECT_EQ(mixer().voiceCount(), 0u) << "an inactive source stays quiet";

    speaker.setActive(true);
    source.play();
    w->destroy(speaker);
    w.step();
    EXPECT_EQ(mixer().voiceCount(), 0u);
}

TEST_F(AudioSourceTest, PlayOnEnableStartsTheClipEachTimeTheSourceIsShown) {
    source.setClip(steady(5, 0.1f));
    source.setLoop(true);
    source.setPlayOnEnable(true);
    speaker.setActive(false);
    speaker.setActive(true);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, GlobalVolumeScalesTheMix) {
    source.setClip(steady(1, 0.1f));
    source.play();
    source.playOneShot(steady(1, 0.2f));
    // The two voices add up to 0.3. Values outside 0 to 1 are clamped, so 2 gives the same level
    // as 1, and -1 the same as 0.
    const float cases[][2] = {{1, 0.3f}, {0.5f, 0.15f}, {0, 0}, {2, 0.3f}, {-1, 0}};
    for (const auto& c : cases) {
        Audio::setVolume(c[0]);
        EXPECT_NEAR(mixedSample(), c[1], 1e-6f) << "global volume " << c[0];
    }
    // The volume is set through a static call and not on this source, so it is put back to full
    // before the test ends.
    Audio::setVolume(1);
    EXPECT_FLOAT_EQ(Audio::volume(), 1.0f);
    EXPECT_TRUE(source.isPlaying()) << "volume 0 silences, it does not stop";
}

TEST(Mixer, LoudPileUpsAreLimitedSmoothly) {
    Mixer m;
    // Ten voices at 0.9 add up to 9, which must be squeezed to just below or at 1 and not wrap or
    // overshoot.
    for (int i = 0; i < 10; ++i) m.play(steady(1, 0.9f), 1, false);
    float out[16];
    m.mix(out, 16);
    EXPECT_LE(out[0], 1.0f);
    EXPECT_GT(out[0], 0.99f);
    Mixer quiet;
    quiet.play(steady(1, 0.7f), 1, false);
    quiet.mix(out, 16);
    EXPECT_FLOAT_EQ(out[0], 0.7f) << "untouched below the knee";
}

TEST(Mixer, SoundDeviceDrainsVoicesInRealTime) {
    // The last argument, 0, keeps a driver already set in the environment; the dummy driver is
    // only the fallback.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    TestWorld w;
    AudioSystem& audio = w->subsystem<AudioSystem>();
    if (!audio.openDevice()) GTEST_SKIP() << "no audio device, not even the dummy one";
    EXPECT_TRUE(audio.audible());
    Mixer::VoiceId id = audio.mixer().play(steady(0.1f, 0.1f), 1, false);
    // No frames are run here, so only the device can finish the 0.1 s voice. The wait gives up
    // after about two seconds.
    for (int i = 0; i < 200 && audio.mixer().isPlaying(id); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(audio.mixer().isPlaying(id));
}

TEST(Mixer, DeviceOpenedInBackgroundTakesOverAVoiceAlreadyPlaying) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    TestWorld w;
    AudioSystem& audio = w->subsystem<AudioSystem>();
    // Thirty seconds far outlast the wait of about two below, so the voice can end early only if
    // it is lost in the takeover.
    Mixer::VoiceId id = audio.mixer().play(steady(30, 0.1f), 1, false);
    audio.openDeviceInBackground();
    audio.openDeviceInBackground();  // a second call while opening changes nothing
    for (int i = 0; i < 200 && !audio.audible(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Frames go on while the device opens, as they would in a running game.
        w->frame(0.01f);
    }
    if (!audio.audible()) GTEST_SKIP() << "no audio device, not even the dummy one";
    EXPECT_TRUE(audio.mixer().isPlaying(id));
}

}  // namespace
}  // namespace rexo
