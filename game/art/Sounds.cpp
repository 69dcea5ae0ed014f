/*
 * Synthesises the game's sound effects in code and serves them as shared clips. Each recipe is a
 * function that computes a sound sample by sample from oscillators, noise and filters, and a table
 * pairs it with a clip name. The first use of the bank starts a worker thread that runs the table
 * from front to back. Each finished clip goes through a promise to a shared future, so a request
 * for a sound blocks until that sound is made. Calling StartMakingSounds early gives the worker a
 * head start.
 */
#include "game/art/Sounds.h"

#include <array>
#include <cmath>
#include <future>
#include <thread>

#include "engine/audio/synth.h"
#include "engine/math/mathf.h"

namespace game {
namespace {

using rexo::AudioClip;
using rexo::AudioClipPtr;
namespace mathf = rexo::mathf;
namespace synth = rexo::synth;

using namespace synth;

constexpr float kTau = 2.0f * mathf::kPi;

float tone(float hz, float t) {
    return std::sin(kTau * hz * t);
}
// Eases from 0 to 1 with a level slope at both ends. The clamp lets callers pass times before or
// after the ramp: (t - 0.06) / 0.1 gives 0 up to t = 0.06 and 1 from t = 0.16.
float smooth(float x) {
    x = mathf::clamp01(x);
    return x * x * (3 - 2 * x);
}

// The sound fn makes over `seconds`, finished to `peak`.
std::vector<float> finished(float seconds, float peak, const std::function<float(float t)>& fn) {
    auto s = render(seconds, fn);
    finish(s, peak);
    return s;
}

// Three layers: a sine whose pitch sinks towards 32 Hz, a short noise impact whose low-pass closes
// as it fades, and a slower rumble. The oscillator and filters live outside the lambda because
// they carry their state from one sample to the next.
std::vector<float> stomp() {
    Oscillator body;
    Noise noise(11);
    Biquad thud, rumble;
    rumble.lowpass(120);
    return finished(0.9f, 0.95f, [&](float t) {
        float thump = body.sine(32 + 60 * decay(t, 0.05f)) * attackDecay(t, 0.003f, 0.16f);
        thud.lowpass(180 + 2200 * decay(t, 0.025f), 0.8f);
        float impact = thud(noise()) * attackDecay(t, 0.001f, 0.05f);
        float rum = rumble(noise.red()) * attackDecay(t, 0.02f, 0.3f);
        return drive(thump + 0.6f * impact + 0.8f * rum, 2.0f);
    });
}

std::vector<float> footstep() {
    Oscillator body;
    Noise noise(12);
    Biquad scuff;
    return finished(0.25f, 0.6f, [&](float t) {
        float thump = body.sine(70 + 80 * decay(t, 0.02f)) * attackDecay(t, 0.002f, 0.04f);
        scuff.bandpass(1200 + 800 * decay(t, 0.03f), 0.9f);
        return thump + 0.5f * scuff(noise()) * attackDecay(t, 0.001f, 0.025f);
    });
}

// A throat buzz (two detuned saws and a sub-octave) through moving formants, with breath and a rough growl.
std::vector<float> roar() {
    const float length = 1.8f;
    Oscillator a, b(0.3f), sub;
    Noise noise(7), jitter(8);
    Biquad f1, f2, f3, breath, top;
    f1.bandpass(300, 2);
    f3.bandpass(2400, 5);
    breath.bandpass(1100, 0.6f);
    top.lowpass(4000);
    return finished(length, 0.95f, [&](float t) {
        // Pitch climbs from 70 to 115 Hz in the first 0.35 s, then falls in a straight line to 65
        // Hz at the end. Both branches give 115 at the joint, so the pitch doesn't jump.
        float pitch = t < 0.35f ? 70 + 45 * smooth(t / 0.35f) : 115 - 50 * (t - 0.35f) / (length - 0.35f);
        float hz = pitch * (1 + 0.025f * std::sin(kTau * 5.5f * t) + 0.03f * jitter.red());
        // The 31 Hz factor swings the loudness between 0.55 and 1.45, which makes the growl.
        float buzz = (a.saw(hz) + 0.7f * b.saw(hz * 1.008f) + 0.5f * sub.square(hz * 0.5f)) *
                     (1 + 0.45f * std::sin(kTau * 31 * t));
        float x = 0.5f * buzz + 0.9f * breath(noise());
        // The mouth opens over 0.4 s and then closes to 0.4, moving the second formant from 650 to
        // 1150 Hz and back to 850.
        float open = t < 0.4f ? smooth(t / 0.4f) : 1 - 0.6f * smooth((t - 0.4f) / (length - 0.4f));
        f2.bandpass(650 + 500 * open, 3);
        float voice = top(f1(x) + 1.2f * f2(x) + 0.35f * f3(x));
        return drive(3 * voice * envelope(t, 0.15f, 0.6f, length), 2.5f);
    });
}

std::vector<float> bite() {
    Noise noise(3);
    Biquad crack, crunch;
    crack.highpass(2500);
    Oscillator jaw;
    return finished(0.4f, 0.85f, [&](float t) {
        // Two clicks 70 ms apart; the grit and the chomp are timed from 60 ms, around the second
        // one.
        float clicks = attackDecay(t, 0.0005f, 0.006f) + 0.7f * attackDecay(t - 0.07f, 0.0005f, 0.008f);
        crunch.bandpass(1600 + 600 * std::sin(kTau * 23 * t), 1.2f);
        float grit =
            crunch(noise()) * attackDecay(t - 0.06f, 0.005f, 0.09f) * (0.6f + 0.4f * std::sin(kTau * 47 * t));
        float chomp = jaw.sine(150 - 60 * smooth((t - 0.06f) / 0.1f)) * attackDecay(t - 0.06f, 0.002f, 0.05f);
        return 0.8f * crack(noise()) * clicks + 0.8f * grit + 0.7f * chomp;
    });
}

// Sparse random clicks, denser and louder while `density` (0..1) is high, rung through a band-pass.
class Crackle {
  public:
    Crackle(uint32_t seed, float hz) : noise_(seed) { ring_.bandpass(hz, 1.5f); }
    float operator()(float density) {
        // Density acts twice: it lowers the threshold (0.98 at density 1, 0.99 at 0.5) and scales
        // the click. A second draw gives the click its own height and sign.
        float spark = noise_() > 1 - 0.02f * density ? noise_() * density : 0.0f;
        // The filter is fed zeros between clicks as well, so that each click can ring out.
        return ring_(spark);
    }

  private:
    Noise noise_;
    Biquad ring_;
};

std::vector<float> explosion() {
    Noise noise(21);
    Biquad crack, body;
    crack.highpass(1800);
    Oscillator sub;
    Crackle crackle(5, 2500);
    return finished(1.5f, 0.95f, [&](float t) {
        body.lowpass(150 + 5000 * decay(t, 0.12f), 0.8f);
        float blast = body(noise()) * attackDecay(t, 0.002f, 0.35f);
        float snap = crack(noise()) * attackDecay(t, 0.0005f, 0.025f);
        float boom = sub.sine(28 + 50 * decay(t, 0.15f)) * attackDecay(t, 0.004f, 0.3f);
        return drive(0.6f * snap + 1.2f * blast + 0.9f * boom + 1.5f * crackle(decay(t, 0.4f)), 2.5f);
    });
}

std::vector<float> bigExplosion() {
    Noise noise(31);
    Biquad first, second, rumble;
    rumble.lowpass(90);
    Oscillator sub;
    Crackle crackle(9, 1800);
    return finished(2.6f, 0.98f, [&](float t) {
        first.lowpass(80 + 3500 * decay(t, 0.25f), 0.9f);
        // A second burst 0.12 s after the first, with its own filter so that the two sweeps don't
        // disturb each other.
        second.lowpass(100 + 2500 * decay(t - 0.12f, 0.2f), 0.9f);
        float blast = first(noise()) * attackDecay(t, 0.003f, 0.6f) +
                      0.8f * second(noise()) * attackDecay(t - 0.12f, 0.003f, 0.4f);
        float rum = rumble(noise.red()) * attackDecay(t, 0.05f, 1.0f);
        float boom = sub.sine(22 + 40 * decay(t, 0.25f)) * attackDecay(t, 0.005f, 0.6f);
        return drive(1.2f * blast + 1.6f * rum + boom + 1.2f * crackle(decay(t, 0.8f)), 3.0f);
    });
}

std::vector<float> gunfire() {
    Noise noise(41);
    Biquad crack, body, tail;
    crack.highpass(1200);
    body.bandpass(700, 0.8f);
    tail.lowpass(900);
    Oscillator thump;
    return finished(0.4f, 0.8f, [&](float t) {
        // One noise value per sample feeds all three filters, so crack, bang and echo are bands of
        // the same noise.
        float n = noise();
        float snap = crack(n) * attackDecay(t, 0.0003f, 0.01f);
        float bang = body(n) * attackDecay(t, 0.0005f, 0.04f);
        float kick = thump.sine(60 + 80 * decay(t, 0.01f)) * attackDecay(t, 0.001f, 0.03f);
        // Only the envelope is delayed by 50 ms; the noise under it is the current one, not a
        // repeat.
        float echo = tail(n) * attackDecay(t - 0.05f, 0.01f, 0.1f);
        return drive(snap + 0.8f * bang + 0.6f * kick + 0.3f * echo, 3.0f);
    });
}

std::vector<float> tankShot() {
    Noise noise(51);
    Biquad crack, blast;
    crack.highpass(1000);
    Oscillator thump;
    return finished(1.6f, 0.95f, [&](float t) {
        float n = noise();
        blast.lowpass(120 + 3000 * decay(t, 0.1f), 0.8f);
        float boom = blast(n) * attackDecay(t, 0.002f, 0.4f);
        float snap = crack(n) * attackDecay(t, 0.0005f, 0.02f);
        float kick = thump.sine(35 + 70 * decay(t, 0.06f)) * attackDecay(t, 0.002f, 0.3f);
        // Two faint steady tones, the higher one fading sooner, give the shot a metallic ring.
        float ring = 0.08f * tone(310, t) * decay(t, 0.25f) + 0.05f * tone(787, t) * decay(t, 0.15f);
        return drive(1.1f * boom + 0.5f * snap + 1.3f * kick + ring, 3.0f);
    });
}

// Made to be looped, so it skips finished() and its fixed finishing step. The level is set last,
// on the samples that makeLoopable leaves.
std::vector<float> tankEngine() {
    Noise noise(61);
    Biquad rumble, body;
    rumble.lowpass(300);
    body.lowpass(500);
    Oscillator low, high;
    auto s = render(1.1f, [&](float t) {
        float engine = 0.6f * low.saw(45) + 0.3f * high.saw(90.5f) + 0.8f * rumble(noise.red());
        return body(engine * (0.7f + 0.3f * std::sin(kTau * 15 * t)));
    });
    makeLoopable(s, 0.1f);
    normalize(s, 0.6f);
    return s;
}

// "Aah!": a rising then falling saw voice through the formants of an open vowel.
std::vector<float> humanCry() {
    const float length = 1.0f;
    Oscillator glottis;
    Noise noise(71), jitter(72);
    Biquad shape, f1, f2, f3, breath;
    shape.lowpass(3000);
    f1.bandpass(850, 6);
    f2.bandpass(1250, 8);
    f3.bandpass(2800, 10);
    breath.bandpass(3000, 0.7f);
    return finished(length, 0.8f, [&](float t) {
        // The voice jumps from 330 to 560 Hz in 0.12 s, then sinks to 350 Hz by the end.
        float pitch =
            t < 0.12f ? 330 + 230 * smooth(t / 0.12f) : 560 - 210 * smooth((t - 0.12f) / (length - 0.12f));
        float hz = pitch * (1 + 0.025f * std::sin(kTau * 6.5f * t) + 0.01f * jitter.red());
        float x = shape(glottis.saw(hz));
        float voice = f1(x) + 0.6f * f2(x) + 0.25f * f3(x) + 0.02f * breath(noise());
        return drive(4 * voice * envelope(t, 0.04f, 0.35f, length), 1.5f);
    });
}

std::vector<float> buttonClick() {
    Noise noise(81);
    Biquad tick;
    tick.highpass(4000);
    return finished(0.07f, 0.45f, [&](float t) {
        return 0.8f * tone(1500, t) * attackDecay(t, 0.0005f, 0.012f) +
               0.3f * tone(3100, t) * attackDecay(t, 0.0003f, 0.005f) +
               0.5f * tick(noise()) * attackDecay(t, 0.0002f, 0.002f);
    });
}

// A struck bell: a few partials, the higher ones dying sooner.
float bell(float hz, float t, float tau) {
    // Lets callers delay a strike by subtracting from t, as coins() does for its second note.
    if (t < 0) return 0.0f;
    const float partials[][2] = {{1, 1}, {2, 0.4f}, {3, 0.2f}, {4.2f, 0.1f}};
    float sum = 0;
    // Dividing tau by the partial's ratio shortens the high ones: with tau 0.3, the partial at
    // twice the pitch gets 0.15.
    for (const auto& p : partials) sum += p[1] * tone(hz * p[0], t) * decay(t, tau / p[0]);
    return sum * std::min(1.0f, t / 0.002f);
}

std::vector<float> coins() {
    Noise noise(91);
    Biquad shimmer;
    shimmer.highpass(6000);
    return finished(0.7f, 0.6f, [&](float t) {
        // The second bell is five semitones higher and starts 75 ms after the first.
        return bell(midiHz(83), t, 0.3f) + bell(midiHz(88), t - 0.075f, 0.35f) +
               0.15f * shimmer(noise()) * attackDecay(t, 0.001f, 0.04f);
    });
}

// Phase counts whole cycles: 0 gives 1, 0.25 gives 0 and 0.5 gives -1.
float triangle(float phase) {
    return 4 * std::fabs(phase - std::floor(phase) - 0.5f) - 1;
}

// A soft pluck: triangle with a little octave and fifth above it.
float pluck(float note, float t, float tau, float vibrato = 0) {
    if (t < 0) return 0.0f;
    float hz = midiHz(note);
    float wobble =
        vibrato * std::sin(kTau * 5 * t) / (kTau * 5);  // phase offset of a ±vibrato frequency swing
    // The slope of t + wobble is 1 + vibrato * cos(...), so a vibrato of 0.01 moves the pitch by
    // 1% either way. Adding the swing to the time keeps the phase continuous.
    float p = hz * (t + wobble);
    return (triangle(p) + 0.35f * std::sin(kTau * 2 * p) + 0.1f * std::sin(kTau * 3 * p)) *
           attackDecay(t, 0.006f, tau);
}

std::vector<float> levelComplete() {
    const float arpeggio[] = {72, 76, 79};
    return finished(1.8f, 0.8f, [&](float t) {
        float sum = 0;
        // Notes start at 0, 0.11 and 0.22 s; the closing chord follows on the same beat at 0.33 s.
        for (int i = 0; i < 3; ++i) sum += pluck(arpeggio[i], t - 0.11f * i, 0.18f);
        float last = t - 0.33f;
        sum +=
            1.2f * pluck(84, last, 0.6f, 0.01f) + 0.4f * pluck(79, last, 0.5f) + 0.4f * pluck(88, last, 0.5f);
        return sum;
    });
}

// "Wah wah wah waaah": four falling notes on a saw whose low-pass opens and closes with each note.
std::vector<float> levelFail() {
    const float notes[] = {67, 66, 65, 64}, step = 0.38f, length = 2.0f;
    Oscillator horn;
    Biquad mute;
    return finished(length, 0.75f, [&](float t) {
        // The last note runs past its step: at t = 1.6 the division gives 4, which is held at 3.
        // That note starts at 1.14 s and spans the remaining 0.86 s.
        int i = std::min(3, static_cast<int>(t / step));
        float start = step * i, span = i == 3 ? length - start : step;
        float dt = t - start;
        float env = envelope(dt, 0.04f, 0.12f, span) * (1 - 0.3f * dt / span);
        // Only the last note wavers, and the swing grows over its first 0.3 s.
        float hz =
            midiHz(notes[i]) * (i == 3 ? 1 + 0.02f * smooth(dt / 0.3f) * std::sin(kTau * 5 * dt) : 1.0f);
        mute.lowpass(300 + 1500 * env, 1.2f);
        return mute(horn.saw(hz)) * env;
    });
}

std::vector<float> timeUp() {
    const float starts[] = {0, 0.2f, 0.4f}, lengths[] = {0.12f, 0.12f, 0.35f};
    Oscillator beep;
    Biquad soften;
    soften.lowpass(3500);
    return finished(0.8f, 0.55f, [&](float t) {
        float env = 0;
        // The beeps don't overlap (0 to 0.12, 0.2 to 0.32 and 0.4 to 0.75 s), so the sum is the
        // envelope of the one sounding.
        for (int i = 0; i < 3; ++i) env += envelope(t - starts[i], 0.004f, 0.02f, lengths[i]);
        return soften(beep.square(988)) * env;
    });
}

struct Recipe {
    const char* name;
    std::vector<float> (*make)();
};

// In the order of the Sound enumeration.
constexpr Recipe kRecipes[kSoundCount] = {
    {"stomp", stomp},
    {"footstep", footstep},
    {"roar", roar},
    {"bite", bite},
    {"explosion", explosion},
    {"big_explosion", bigExplosion},
    {"gunfire", gunfire},
    {"tank_shot", tankShot},
    {"tank_engine", tankEngine},
    {"human_cry", humanCry},
    {"button_click", buttonClick},
    {"coins", coins},
    {"level_complete", levelComplete},
    {"level_fail", levelFail},
    {"time_up", timeUp},
};

// The sounds are made one after another on one worker thread (more would take the processors the boot and
// the driver's raster threads need); a request waits for its own sound only.
class Bank {
  public:
    Bank() {
        // All futures are taken before the worker starts. They are shared ones because a plain
        // future can be read only once, while a sound may be asked for many times.
        for (int i = 0; i < kSoundCount; ++i) clips_[i] = made_[i].get_future().share();
        // Stopped between sounds when the program ends first (nobody waits for the rest then).
        worker_ = std::jthread([this](std::stop_token stop) {
            for (int i = 0; i < kSoundCount && !stop.stop_requested(); ++i)
                made_[i].set_value(
                    std::make_shared<const AudioClip>(AudioClip{kRecipes[i].name, kRecipes[i].make()}));
        });
    }
    AudioClipPtr get(Sound sound) const { return clips_[static_cast<int>(sound)].get(); }

  private:
    std::array<std::promise<AudioClipPtr>, kSoundCount> made_;
    std::array<std::shared_future<AudioClipPtr>, kSoundCount> clips_;
    std::jthread worker_;  // last: stopped and joined before the promises go
};

// A function-local static is built once even when several threads arrive together, so only one
// worker is started.
const Bank& bank() {
    static const Bank sounds;
    return sounds;
}

}  // namespace

// Returns once the worker is launched, without waiting for a sound.
void StartMakingSounds() {
    bank();
}

// Also starts the bank if nothing has yet; the caller then waits for the sounds ahead of its own
// in the table too.
AudioClipPtr soundClip(Sound sound) {
    return bank().get(sound);
}

}  // namespace game
