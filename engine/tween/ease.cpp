#include "engine/tween/ease.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace rexo {
namespace {

constexpr float kPi = mathf::kPi;

float outExpo(float t) {
    return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
}
float outQuad(float t) {
    return t * (2.0f - t);
}
float outSine(float t) {
    return std::sin(t * kPi * 0.5f);
}

float spring(float t) {
    float rest = 1.0f - t;
    return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(rest, 2.2f) + t) * (1.0f + 1.2f * rest);
}

// A decaying shake of 3.33 swings per pass; the tail below 2^-10 is cut so a pass ends exactly at rest.
float punch(float t) {
    return t >= 1.0f ? 0.0f : std::exp2(-10.0f * t) * std::sin(2.0f * kPi * t / 0.3f);
}

}  // namespace

float ease(Ease curve, float t) {
    t = mathf::clamp01(t);
    switch (curve) {
        case Ease::OutExpo:
            return outExpo(t);
        case Ease::Linear:
            return t;
        case Ease::OutQuad:
            return outQuad(t);
        case Ease::OutSine:
            return outSine(t);
        case Ease::Spring:
            return spring(t);
        case Ease::Punch:
            return punch(t);
    }
    return t;
}

}  // namespace rexo
