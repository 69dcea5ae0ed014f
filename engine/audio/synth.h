#pragma once
// Small building blocks for synthesizing sounds at kSampleRate: noise, oscillators, filters, envelopes.
// Every generator keeps its own state and makes one sample per call, so a sound is a loop over time:
//
//   Noise noise;
//   Biquad low;
//   return render(0.5f, [&](float t) {
//       low.lowpass(200 + 3000 * decay(t, 0.1f), 0.7f);
//       return low(noise()) * attackDecay(t, 0.002f, 0.15f);
//   });
#include <cstdint>
#include <functional>
#include <vector>

namespace rexo::synth {

// Deterministic white noise in −1..1.
class Noise {
  public:
    explicit Noise(uint32_t seed = 0x9e3779b9u) : state_(seed ? seed : 1) {}
    float operator()();
    // Red (brown) noise: white noise integrated with a leak, for rumbles.
    float red();

  private:
    uint32_t state_;
    float red_ = 0;
};

// Band-limited (polyBLEP) oscillators; each call advances the phase by one sample at the given frequency.
class Oscillator {
  public:
    explicit Oscillator(float phase = 0) : phase_(phase) {}
    float sine(float hz);
    float saw(float hz);
    float square(float hz);
    float triangle(float hz);

  private:
    float advance(float hz);
    float phase_;
};

// A two-pole filter (the audio EQ cookbook forms); set the shape before each sample to sweep it.
class Biquad {
  public:
    void lowpass(float hz, float q = 0.707f);
    void highpass(float hz, float q = 0.707f);
    void bandpass(float hz, float q);  // 0 dB at the centre
    float operator()(float x);

  private:
    void set(float b0, float b1, float b2, float a0, float a1, float a2);
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// exp(−t / tau): 1 at t = 0.
float decay(float t, float tau);
// A linear rise over `attack` seconds, then exp(−(t − attack) / tau).
float attackDecay(float t, float attack, float tau);
// Rises over attack, holds, falls over release to 0 at `length`.
float envelope(float t, float attack, float release, float length);
// A smooth, memoryless drive: tanh(x · drive) / tanh(drive).
float drive(float x, float amount);
// Frequency of a note: 69 is A4 = 440 Hz.
float midiHz(float note);

// Calls fn for every sample time of `seconds`.
std::vector<float> render(float seconds, const std::function<float(float t)>& fn);
// Scales to the given peak.
void normalize(std::vector<float>& samples, float peak);
// Normalizes and fades the last few milliseconds out, for sounds that play once.
void finish(std::vector<float>& samples, float peak);
// Cross-fades the last `seconds` into the start and cuts them, so the clip loops without a seam.
void makeLoopable(std::vector<float>& samples, float seconds);

}  // namespace rexo::synth
