/*
 * Scalar building blocks for the vector, quaternion and colour code. repeat does the wrapping for
 * pingPong and deltaAngle, and the angle versions of lerp and moveTowards rest on deltaAngle.
 * Nothing is stored here: smoothDamp keeps its state in the caller's velocity.
 */
#pragma once
// Scalar helpers. Angles are in degrees unless a name says otherwise.
#include <algorithm>
#include <cmath>

namespace rexo::mathf {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
inline constexpr float kEpsilon = 1e-6f;

// Expects lo <= hi; otherwise hi is returned.
inline float clamp(float v, float lo, float hi) {
    return std::min(std::max(v, lo), hi);
}
inline int clamp(int v, int lo, int hi) {
    return std::min(std::max(v, lo), hi);
}
inline float clamp01(float v) {
    return clamp(v, 0.0f, 1.0f);
}
inline float lerp(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}
inline float lerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float inverseLerp(float a, float b, float v) {
    // An empty range gives 0 instead of a division by zero. Reversed ranges work: from 10 to 0,
    // the value 2.5 gives 0.75.
    return a == b ? 0.0f : clamp01((v - a) / (b - a));
}
// Zero counts as positive.
inline float sign(float v) {
    return v >= 0.0f ? 1.0f : -1.0f;
}

// Wraps t into [0, length).
inline float repeat(float t, float length) {
    // floor makes negative values wrap upwards: -30 with length 360 gives 330. The clamp holds
    // rounding errors within the range.
    return clamp(t - std::floor(t / length) * length, 0.0f, length);
}
inline float pingPong(float t, float length) {
    t = repeat(t, length * 2.0f);
    // Folds the second half back: with length 3, t = 4 gives 3 - |4 - 3| = 2.
    return length - std::fabs(t - length);
}

// Shortest signed difference from a to b, wrapped into -180..180.
inline float deltaAngle(float a, float b) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
    float d = repeat(b - a, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
}
// Interpolates angles along the shortest way.
inline float lerpAngle(float a, float b, float t) {
    return a + deltaAngle(a, b) * clamp01(t);
}

inline float moveTowards(float current, float target, float maxDelta) {
    // Landing exactly on the target prevents overshoot and jitter around it.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + sign(target - current) * maxDelta;
}
inline float moveTowardsAngle(float current, float target, float maxDelta) {
    float d = deltaAngle(current, target);
    if (-maxDelta < d && d < maxDelta) return target;
    // The result is not wrapped: from 350 towards 10 by 15 gives 365.
    return moveTowards(current, current + d, maxDelta);
}

// Critically damped spring towards target; velocity is carried between calls.
inline float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                        float maxSpeed = 1e30f) {
    // Keeps omega finite when smoothTime is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) with a polynomial.
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original = target;
    float maxChange = maxSpeed * smoothTime;
    // Limits the distance considered, and through it the speed.
    change = clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True once the step has passed the target; it then stops there with no velocity left.
    if ((original - current > 0.0f) == (out > original)) {
        out = original;
        velocity = (out - original) / dt;
    }
    return out;
}

}  // namespace rexo::mathf
