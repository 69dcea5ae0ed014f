#pragma once
// A procedural animation clip: pose functions of the clip phase over the child transforms of a model.
//
//   Clip walk{.length = 0.9f};
//   walk.rotate("LegL", wave({25, 0, 0}))
//       .rotate("LegR", wave({25, 0, 0}, 1, 0.5f))
//       .move("Body", wave({0, 0.05f, 0}, 2))
//       .event(0.25f, "FootStep");
//
// Each channel drives one bone, found by name anywhere under the animated object (or by a path "a/b").
// Positions are offsets from the bone's rest position and rotations (Euler degrees) turn it from its rest
// rotation; the rest pose is what the bone holds when a clip first touches it. Several channels on one bone
// add up. A bone the model lacks is skipped, so one clip serves rigs with and without, say, a tail.
//
// The phase runs 0..1 over the clip's length; a looping clip starts over, a one-shot clip holds its last
// pose. Events call a named operation on the object (GameObject::sendMessage) once per pass of their point.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vec.h"

namespace rexo {

using PoseCurve = std::function<Vec3(float phase)>;

struct Channel {
    std::string bone{};
    PoseCurve position{};  // offset from the rest position; empty: not moved
    PoseCurve rotation{};  // Euler degrees on top of the rest rotation; empty: not turned
};

struct ClipEvent {
    float at = 0;  // fraction of the clip, 0..1
    std::string message{};
};

struct Clip {
    float length = 1.0f;  // seconds at speed 1
    bool loop = true;
    std::vector<Channel> channels{};
    std::vector<ClipEvent> events{};
    // Displacement of the animated object in its own frame; moves it only when the animator applies root
    // motion.
    PoseCurve rootMotion{};

    // An empty bone name adds nothing: the body has no such limb (it never means the animated object).
    Clip& move(std::string bone, PoseCurve offset);
    Clip& rotate(std::string bone, PoseCurve degrees);
    Clip& event(float at, std::string message);
};

using ClipPtr = std::shared_ptr<const Clip>;

// amplitude · sin(2π·(cycles·phase + shift)): a swing that a looping clip repeats seamlessly.
PoseCurve wave(Vec3 amplitude, float cycles = 1.0f, float shift = 0.0f);
// Key poses at phases, eased smoothly from one to the next and held before the first and after the last:
//   keys({{0, {}}, {0.4f, {-15, 0, 0}}, {0.5f, {20, 0, 0}}, {1, {}}})
struct KeyPose {
    float at;
    Vec3 value;
};
PoseCurve keys(std::vector<KeyPose> keys);
// The sum of two curves (either may be empty).
PoseCurve operator+(PoseCurve a, PoseCurve b);

}  // namespace rexo
