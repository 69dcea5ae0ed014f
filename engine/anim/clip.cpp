/*
 * Builds clips by appending channels and events, and makes the curves they hold as closures that
 * own their data, so a curve outlives the arguments it was made from.
 */
#include "engine/anim/clip.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace rexo {

Clip& Clip::move(std::string bone, PoseCurve offset) {
    if (bone.empty()) return *this;
    channels.push_back({std::move(bone), std::move(offset), nullptr});
    return *this;
}

Clip& Clip::rotate(std::string bone, PoseCurve degrees) {
    if (bone.empty()) return *this;
    channels.push_back({std::move(bone), nullptr, std::move(degrees)});
    return *this;
}

Clip& Clip::event(float at, std::string message) {
    events.push_back({at, std::move(message)});
    return *this;
}

PoseCurve wave(Vec3 amplitude, float cycles, float shift) {
    // With one cycle, phase 0.25 gives the full amplitude at shift 0 and its negative at shift
    // 0.5.
    return [=](float phase) { return amplitude * std::sin(2.0f * mathf::kPi * (cycles * phase + shift)); };
}

PoseCurve keys(std::vector<KeyPose> ks) {
    return [ks = std::move(ks)](float phase) {
        if (ks.empty()) return Vec3{};
        if (phase <= ks.front().at) return ks.front().value;
        for (size_t i = 1; i < ks.size(); ++i) {
            const KeyPose &a = ks[i - 1], &b = ks[i];
            // Keys must be in ascending order of phase. Between -15 at 0.4 and 20 at 0.5, phase
            // 0.425 gives t = 0.25, eased to about 0.156, so about -9.5.
            if (phase > b.at) continue;
            float t = b.at > a.at ? (phase - a.at) / (b.at - a.at) : 1.0f;
            return Vec3::lerpUnclamped(a.value, b.value, t * t * (3.0f - 2.0f * t));
        }
        return ks.back().value;
    };
}

PoseCurve operator+(PoseCurve a, PoseCurve b) {
    // Calling an empty std::function throws, so an empty side is dropped; two empty sides give an
    // empty curve.
    if (!a) return b;
    if (!b) return a;
    return [a = std::move(a), b = std::move(b)](float phase) { return a(phase) + b(phase); };
}

}  // namespace rexo
