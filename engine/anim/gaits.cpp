/*
 * Builds clips from curves over a phase of 0 to 1, attached to the bones named in Limbs. Gaits
 * combine periodic waves whose shifts set the limbs against each other, while actions and falls
 * use keyed poses. Distances scale with the rig's size and angles do not, so one recipe fits small
 * and large models. Events sit at the phase where the motion reaches its point, so they stay in
 * step at any clip length.
 */
#include "engine/anim/gaits.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace rexo::gait {
namespace {

constexpr float kTau = 2.0f * mathf::kPi;

// Euler degrees about x only: positive tips the limb's lower end backwards, the nose downwards.
PoseCurve pitch(float amplitude, float cycles = 1, float shift = 0) {
    return wave({amplitude, 0, 0}, cycles, shift);
}

PoseCurve constant(Vec3 v) {
    return [v](float) { return v; };
}

// The leg swings forward (−x) around phase `shift` + 0.25 and lands there.
PoseCurve legSwing(float degrees, float shift) {
    return pitch(-degrees, 1, -shift);
}

// Each segment swings wider and later than the one before, so the sway runs from root to tip: a
// sway of 8 gives 8, 10.4 and 12.8 degrees on three segments. An empty tail adds nothing.
void addTail(Clip& c, const Limbs& l, float sway, float lift, float lag) {
    for (size_t i = 0; i < l.tail.size(); ++i) {
        float k = static_cast<float>(i);
        c.rotate(l.tail[i], wave({0, sway * (1 + 0.3f * k), 0}, 1, -0.1f - lag * k) +
                                wave({lift, 0, 0}, 2, 0.25f - lag * k));
    }
}

void addSteps(Clip& c, const std::string& step) {
    if (step.empty()) return;
    // The phases at which legs with shifts 0 and 0.5 land; in a 0.55 s run that is about 0.14 s
    // and 0.41 s.
    c.event(0.25f, step).event(0.75f, step);
}

}  // namespace

Stride walk() {
    return {};
}

Stride run() {
    return {
        .length = 0.55f, .legSwing = 40, .armSwing = 25, .bob = 0.07f, .lean = 12, .sway = 12, .trot = true};
}

Clip biped(const Limbs& l, const Stride& s) {
    Clip c{.length = s.length};
    // The legs run half a cycle apart, and each arm swings against the leg on its own side. The
    // head takes back 0.6 of the lean: a lean of 12 tips it by −7.2.
    c.rotate(l.leftLeg, legSwing(s.legSwing, 0))
        .rotate(l.rightLeg, legSwing(s.legSwing, 0.5f))
        .rotate(l.leftArm, pitch(s.armSwing))
        .rotate(l.rightArm, pitch(-s.armSwing))
        // highest over the standing leg, lowest as a foot lands; the hips twist and shift with the stride
        .move(l.body, wave({0, s.bob * l.size, 0}, 2, 0.25f))
        .rotate(l.body, constant({s.lean, 0, 0}) + wave({1.5f, 0, 0}, 2, 0.25f) + wave({0, 3, 2.5f}))
        .rotate(l.head, constant({-s.lean * 0.6f, 0, 0}) + wave({-1.5f, 0, 0}, 2, 0.25f) + wave({0, -2, 0}));
    addTail(c, l, s.sway, 2, 0.08f);
    addSteps(c, s.step);
    return c;
}

Clip quadruped(const Limbs& l, const Stride& s) {
    // Phase offsets of the hind left, front left, hind right and front right legs.
    const float walkOrder[4] = {0, 0.25f, 0.5f, 0.75f}, trotOrder[4] = {0, 0.5f, 0.5f, 0};
    // In a trot, hind left moves with front right and front left with hind right; in a walk the
    // four legs follow a quarter cycle apart.
    const float* o = s.trot ? trotOrder : walkOrder;
    Clip c{.length = s.length};
    c.rotate(l.leftLeg, legSwing(s.legSwing, o[0]))
        .rotate(l.leftArm, legSwing(s.legSwing, o[1]))
        .rotate(l.rightLeg, legSwing(s.legSwing, o[2]))
        .rotate(l.rightArm, legSwing(s.legSwing, o[3]))
        .move(l.body, wave({0, s.bob * l.size, 0}, 2, 0.25f))
        .rotate(l.body, constant({s.lean * 0.5f, 0, 0}) + wave({1.5f, 0, 0}, 2) + wave({0, 0, 1.5f}))
        .rotate(l.head, wave({2.5f, 0, 0}, 2, 0.6f));
    addTail(c, l, s.sway, 3, 0.1f);
    // These calls fall together with the landings of the hind legs, whose offsets are 0 and 0.5 in
    // both orders.
    addSteps(c, s.step);
    return c;
}

Clip idle(const Limbs& l, float length) {
    Clip c{.length = length};
    // The jaw's constant 2 plus a wave of 2 stays between 0 and 4 degrees, so it does not close
    // beyond its rest pose.
    c.move(l.body, wave({0, 0.012f * l.size, 0}))
        .rotate(l.body, wave({-1.2f, 0, 0}))
        .rotate(l.head, wave({2, 0, 0}, 1, 0.2f) + wave({0, 6, 0}, 1, 0.1f))
        .rotate(l.jaw, constant({2, 0, 0}) + wave({2, 0, 0}))
        .rotate(l.leftArm, wave({3, 0, 0}, 1, 0.1f))
        .rotate(l.rightArm, wave({3, 0, 0}, 1, 0.15f));
    addTail(c, l, 4, 1, 0.05f);
    return c;
}

Clip bite(const Limbs& l, float length, std::string event) {
    Clip c{.length = length};
    // Head, jaw and body all meet at phase 0.5, where the event is placed: in a 0.8 s clip the jaw
    // shuts between 0.32 s and 0.4 s. Keys moved from 0.5 need the event moved with them.
    c.rotate(l.head, keys({{0, {}}, {0.4f, {-18, 0, 0}}, {0.5f, {22, 0, 0}}, {0.65f, {18, 0, 0}}, {1, {}}}))
        .rotate(l.jaw, keys({{0.05f, {}}, {0.4f, {38, 0, 0}}, {0.5f, {0, 0, 0}}}))
        .move(l.body,
              keys({{0.3f, {0, 0, -0.05f * l.size}}, {0.5f, {0, -0.03f * l.size, 0.15f * l.size}}, {1, {}}}))
        .rotate(l.body, keys({{0, {}}, {0.4f, {-5, 0, 0}}, {0.5f, {6, 0, 0}}, {1, {}}}))
        .rotate(l.leftArm, keys({{0.3f, {}}, {0.5f, {-30, 0, 0}}, {1, {}}}))
        .rotate(l.rightArm, keys({{0.3f, {}}, {0.5f, {-30, 0, 0}}, {1, {}}}));
    addTail(c, l, 3, 4, 0.05f);
    if (!event.empty()) c.event(0.5f, std::move(event));
    return c;
}

Clip shoot(const Limbs& l, float length, std::string event) {
    auto kick = [](float amount) {
        // Full at phase 0, where the event fires, and down to about 0.22 of `amount` at 0.1. The
        // factor (1 - p) brings it to exactly 0 at the end, and the next pass starts with a new
        // kick.
        return [amount](float p) { return Vec3{amount * std::exp(-14.0f * p) * (1 - p), 0, 0}; };
    };
    Clip c{.length = length};
    c.rotate(l.leftArm, constant({-80, 0, 10}) + kick(-8))
        .rotate(l.rightArm, constant({-80, 0, -10}) + kick(-8))
        .rotate(l.body, kick(-3))
        .rotate(l.head, constant({4, 0, 0}));
    if (!event.empty()) c.event(0, std::move(event));
    return c;
}

Clip deathFall(const Limbs& l, float length, float side, Vec3 slide) {
    const float roll = -90.0f * side;
    Clip c{.length = length, .loop = false};
    // The body tips past its goal, bounces and settles: with side 1 the roll goes −94.5, −83.7,
    // −90. The drop uses the same phases, so both must be changed together.
    c.rotate(l.body, keys({{0, {}},
                           {0.15f, {-6, 0, 0}},
                           {0.65f, {0, 0, roll * 1.05f}},
                           {0.8f, {0, 0, roll * 0.93f}},
                           {1, {0, 0, roll}}}))
        .move(l.body, keys({{0.15f, {}},
                            {0.65f, {0, -0.4f * l.size, 0}},
                            {0.8f, {0, -0.34f * l.size, 0}},
                            {1, {0, -0.38f * l.size, 0}}}))
        .rotate(l.head, keys({{0.2f, {}}, {0.7f, {-25, 0, 0}}, {1, {20, 0, 0}}}))
        .rotate(l.jaw, keys({{0.1f, {}}, {0.5f, {30, 0, 0}}, {1, {18, 0, 0}}}))
        .rotate(l.leftLeg, keys({{0.2f, {}}, {0.8f, {-25, 0, 12}}}))
        .rotate(l.rightLeg, keys({{0.2f, {}}, {0.8f, {15, 0, -12}}}))
        .rotate(l.leftArm, keys({{0.1f, {}}, {0.7f, {-40, 0, 20}}}))
        .rotate(l.rightArm, keys({{0.1f, {}}, {0.7f, {-20, 0, -20}}}));
    for (size_t i = 0; i < l.tail.size(); ++i)
        c.rotate(l.tail[i], keys({{0.3f, {}}, {0.9f, {8, 6.0f * side, 0}}}));
    // Left unset without a slide, so displacement() returns zero at once. Otherwise 85% of the way
    // is covered by phase 0.6.
    if (slide != Vec3{}) c.rootMotion = keys({{0, {}}, {0.6f, slide * 0.85f}, {1, slide}});
    return c;
}

Clip recoil(std::string bone, float distance, float length, std::string event) {
    Clip c{.length = length, .loop = false};
    // The kick takes a tenth of the clip, 0.03 s of 0.3 s, and the return the rest.
    c.move(std::move(bone), keys({{0, {}}, {0.1f, {0, 0, -distance}}, {1, {}}}));
    if (!event.empty()) c.event(0, std::move(event));
    return c;
}

ClipPtr share(Clip clip) {
    // One clip can serve many models, since time and weight live in each mixer's states.
    return std::make_shared<const Clip>(std::move(clip));
}

}  // namespace rexo::gait
