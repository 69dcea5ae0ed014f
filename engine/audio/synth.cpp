/*
 * Generates sample buffers from per-sample generators and time-based envelopes. A function passed
 * to render() can run noise or oscillators through a filter, and finish() or makeLoopable() then
 * prepares the buffer for one-shot or looping playback. Oscillators, noise and filters carry state
 * between calls, so they must be called once per output sample, in order.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/math/mathf.h"

namespace rexo::synth {
namespace {

constexpr float kTau = 2.0f * mathf::kPi;

// The polyBLEP residual that rounds off a jump of 2 at phase 0 (dt = phase step).
float blep(float t, float dt) {
    // Just after the jump the residual climbs from −1 to 0 over one phase step; the branch below
    // mirrors it, going from 0 to 1 just before the wrap.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

}  // namespace

float Noise::operator()() {
    // A nonzero state never becomes zero under these shifts, which is why the constructor replaces
    // a zero seed.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

float Noise::red() {
    red_ = red_ * 0.995f + (*this)() * 0.1f;
    return red_;
}

float Oscillator::advance(float hz) {
    float p = phase_;
    phase_ += hz / kSampleRate;
    phase_ -= std::floor(phase_);
    return p;
}

float Oscillator::sine(float hz) {
    return std::sin(kTau * advance(hz));
}

float Oscillator::saw(float hz) {
    float dt = hz / kSampleRate;
    float p = advance(hz);
    // The saw falls by 2 at the wrap, so the residual is subtracted.
    return 2.0f * p - 1.0f - blep(p, dt);
}

float Oscillator::square(float hz) {
    float dt = hz / kSampleRate;
    float p = advance(hz);
    // Phase measured from the falling edge at 0.5, so the same residual can smooth that jump with
    // the opposite sign.
    float half = p + 0.5f - std::floor(p + 0.5f);
    return (p < 0.5f ? 1.0f : -1.0f) + blep(p, dt) - blep(half, dt);
}

float Oscillator::triangle(float hz) {
    return 4.0f * std::fabs(advance(hz) - 0.5f) - 1.0f;
}

void Biquad::set(float b0, float b1, float b2, float a0, float a1, float a2) {
    // Dividing by a0 lets the filter omit it; the sample history is left alone, so retuning
    // between samples does not restart the filter.
    b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = a1 / a0, a2_ = a2 / a0;
}

void Biquad::lowpass(float hz, float q) {
    // Capping at 0.45 of the sample rate keeps w below π, where sin(w), and with it alpha, stays
    // positive.
    float w = kTau * std::min(hz, kSampleRate * 0.45f) / kSampleRate, c = std::cos(w),
          alpha = std::sin(w) / (2 * q);
    set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::highpass(float hz, float q) {
    float w = kTau * std::min(hz, kSampleRate * 0.45f) / kSampleRate, c = std::cos(w),
          alpha = std::sin(w) / (2 * q);
    set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::bandpass(float hz, float q) {
    float w = kTau * std::min(hz, kSampleRate * 0.45f) / kSampleRate, c = std::cos(w),
          alpha = std::sin(w) / (2 * q);
    set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

float Biquad::operator()(float x) {
    float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
    return y;
}

float decay(float t, float tau) {
    return t < 0 ? 0.0f : std::exp(-t / tau);
}

float attackDecay(float t, float attack, float tau) {
    if (t < 0) return 0.0f;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

float envelope(float t, float attack, float release, float length) {
    if (t < 0 || t >= length) return 0.0f;
    float up = attack > 0 ? std::min(1.0f, t / attack) : 1.0f;
    // When attack and release overlap, the two ramps multiply: with length 1 and both 1, t = 0.5
    // gives 0.25.
    float down = release > 0 ? std::min(1.0f, (length - t) / release) : 1.0f;
    return up * down;
}

float drive(float x, float amount) {
    return std::tanh(x * amount) / std::tanh(amount);
}

float midiHz(float note) {
    return 440.0f * std::exp2((note - 69.0f) / 12.0f);
}

std::vector<float> render(float seconds, const std::function<float(float)>& fn) {
    std::vector<float> out(static_cast<size_t>(seconds * kSampleRate));
    for (size_t i = 0; i < out.size(); ++i) out[i] = fn(static_cast<float>(i) / kSampleRate);
    return out;
}

void normalize(std::vector<float>& s, float peak) {
    float top = 0;
    for (float v : s) top = std::max(top, std::fabs(v));
    if (top > 0)
        for (float& v : s) v *= peak / top;
}

void finish(std::vector<float>& s, float peak) {
    normalize(s, peak);
    size_t fade = std::min(s.size(), static_cast<size_t>(0.005f * kSampleRate));
    for (size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / fade;
}

void makeLoopable(std::vector<float>& s, float seconds) {
    size_t n = std::min(s.size() / 2, static_cast<size_t>(seconds * kSampleRate));
    size_t tail = s.size() - n;
    for (size_t i = 0; i < n; ++i) {
        float w = static_cast<float>(i) / n;
        // At i = 0 the weight is all on s[tail], the sample that followed s[tail - 1]; that one
        // becomes the new last sample, so the wrap continues the original signal.
        s[i] = s[i] * w + s[tail + i] * (1.0f - w);
    }
    s.resize(tail);
}

}  // namespace rexo::synth
