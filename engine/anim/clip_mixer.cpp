/*
 * Mixes the clips of several named states into one pose and gathers the events and root motion
 * passed on the way. setState ties each clip channel to an index in bones_, a table all states
 * share; play, crossFade and stop set the leader and the weights or fade. advance then moves the
 * weights and times, and apply samples every weighted clip into blend_ and writes rest pose plus
 * offset to the transforms. A bone's rest pose is read in the first apply after it is added, so
 * the bone must stand at rest then.
 */
#include "engine/anim/clip_mixer.h"

#include <cmath>
#include <cstring>

#include "engine/core/game_object.h"

namespace rexo {
namespace {

// Seconds by which summed frame times may fall short of an end and still count as having reached
// it.
constexpr double kTimeSlack = 1e-6;

// Position within the clip, 0 to 1. At 5 s a 2 s clip has made 2.5 passes: looping gives 0.5, a
// one-shot holds at 1. A clip without length reads as its end, which avoids the division.
double phaseOf(const Clip& c, double time) {
    if (c.length <= 0) return 1.0;
    double passes = time / c.length;
    return c.loop ? passes - std::floor(passes) : std::fmin(passes, 1.0);
}

// Root displacement since the state began: whole passes of a looping clip add up.
Vec3 displacement(const Clip& c, double time) {
    if (!c.rootMotion || c.length <= 0) return {};
    if (!c.loop) return c.rootMotion(static_cast<float>(std::fmin(time / c.length, 1.0)));
    double passes = std::floor(time / c.length);
    // At 5 s, a 2 s clip that gains 3 units per pass yields 2 * 3 plus the curve's value halfway.
    // Without the whole passes, the difference taken in advance would jump back at each loop.
    Vec3 perPass = c.rootMotion(1.0f) - c.rootMotion(0.0f);
    return perPass * static_cast<float>(passes) + c.rootMotion(static_cast<float>(time / c.length - passes));
}

// Points crossed when time moves from `from` to `to`: [from, to), except the very end of a one-shot clip,
// which counts once reached.
void collectEvents(const Clip& c, double from, double to, std::vector<std::string>& out) {
    if (to <= from || c.length <= 0) return;
    const double len = c.length;
    for (const ClipEvent& e : c.events) {
        double at = mathf::clamp01(e.at) * len;
        if (!c.loop) {
            bool end = at >= len;
            if (end ? (from < len && to + kTimeSlack >= len) : (from <= at && at < to))
                out.push_back(e.message);
            continue;
        }
        // A long step can report an event several times. With length 1, an event at 0.25 and a
        // step from 0.9 to 2.3, the passes give 0.25, 1.25 and 2.25, and the last two count.
        for (double pass = std::floor(from / len); pass * len <= to; ++pass) {
            double t = pass * len + at;
            if (from <= t && t < to) out.push_back(e.message);
        }
    }
}

Transform* findBone(Transform& root, std::string_view name) {
    for (Transform* c : root.children()) {
        if (c->gameObject().name() == name) return c;
        if (Transform* t = findBone(*c, name)) return t;
    }
    return nullptr;
}

// Bit for bit, so that a bone left alone holds exactly what writing the pose would have given it.
template <class T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

Quat add(Quat sum, Quat q, float w) {
    if (q.w < 0) w = -w;  // same hemisphere as the identity, so small turns blend the short way
    return {sum.x + q.x * w, sum.y + q.y * w, sum.z + q.z * w, sum.w + q.w * w};
}

}  // namespace

// An existing state keeps its time and weight. Adding a new one may move states_ in memory, so
// pointers from state() or leader() must not be kept across this call.
void ClipMixer::setState(std::string name, ClipPtr clip, float speed) {
    int i = indexOf(name);
    if (i < 0) {
        i = static_cast<int>(states_.size());
        states_.push_back({.name = std::move(name)});
    }
    State& s = states_[i];
    s.clip = std::move(clip);
    s.speed = speed;
    s.bones.clear();
    if (!s.clip) return;
    for (const Channel& ch : s.clip->channels) {
        int b = boneIndex(ch.bone);
        // Flags are added and not cleared: a bone that a replaced clip moved is still written, and
        // so returns to rest.
        bones_[b].moved |= bool(ch.position);
        bones_[b].turned |= bool(ch.rotation);
        s.bones.push_back(b);
    }
}

int ClipMixer::indexOf(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

ClipMixer::State* ClipMixer::state(std::string_view name) {
    int i = indexOf(name);
    return i < 0 ? nullptr : &states_[i];
}

const ClipMixer::State* ClipMixer::state(std::string_view name) const {
    int i = indexOf(name);
    return i < 0 ? nullptr : &states_[i];
}

int ClipMixer::boneIndex(const std::string& name) {
    auto [it, added] = boneByName_.try_emplace(name, static_cast<int>(bones_.size()));
    if (added) {
        bones_.push_back({.name = name});
        unbound_ = true;
    }
    return it->second;
}

bool ClipMixer::play(std::string_view name) {
    int i = indexOf(name);
    if (i < 0) return false;
    for (State& s : states_) s.weight = 0;
    leader_ = i;
    states_[i].weight = 1;
    states_[i].time = 0;
    fading_ = false;
    return true;
}

bool ClipMixer::crossFade(std::string_view name, float seconds) {
    int i = indexOf(name);
    if (i < 0) return false;
    if (i == leader_) return true;
    if (seconds <= 0) return play(name);
    leader_ = i;
    if (states_[i].weight <= 0) states_[i].time = 0;
    // Starting from the present weights lets one fade interrupt another without a jump: from 0.5
    // and 0.5, both states fall to 0 while the third rises to 1.
    for (State& s : states_) s.fadeFrom = s.weight;
    fadeLength_ = seconds;
    fadeElapsed_ = 0;
    fading_ = true;
    return true;
}

void ClipMixer::stop() {
    for (State& s : states_) s.weight = 0;
    leader_ = -1;
    fading_ = false;
}

bool ClipMixer::finished(const State& s) {
    return s.clip && !s.clip->loop && s.time + kTimeSlack >= s.clip->length;
}

// `s` must be the mixer's own element, since the leader is recognised by address. The leader
// counts even at weight 0, where it stands between crossFade and the next advance.
bool ClipMixer::isPlaying(const State& s) const {
    bool leads = leader_ >= 0 && &states_[leader_] == &s;
    return (leads || s.weight > 0) && !finished(s);
}

void ClipMixer::advance(float dt, std::vector<std::string>& events, Vec3* rootMotion) {
    // Weights move first, so the root motion below uses the new ones. After 0.1 s of a 0.4 s fade
    // p is 0.25: a leader that began at 0 has 0.25, a state that began at 1 has 0.75.
    if (fading_) {
        fadeElapsed_ += dt;
        float p = fadeElapsed_ + kTimeSlack >= fadeLength_ ? 1.0f : fadeElapsed_ / fadeLength_;
        for (size_t i = 0; i < states_.size(); ++i) {
            float goal = static_cast<int>(i) == leader_ ? 1.0f : 0.0f;
            states_[i].weight = mathf::lerpUnclamped(states_[i].fadeFrom, goal, p);
        }
        fading_ = p < 1.0f;
    }
    for (size_t i = 0; i < states_.size(); ++i) {
        State& s = states_[i];
        bool leads = static_cast<int>(i) == leader_;
        // The leader's time runs even at weight 0, so its events still come; other states stand
        // still once faded out.
        if (!s.clip || (s.weight <= 0 && !leads)) continue;
        double before = s.time;
        s.time += double(dt) * std::fmax(0.0f, s.speed);
        if (leads) collectEvents(*s.clip, before, s.time, events);
        if (rootMotion)
            *rootMotion += (displacement(*s.clip, s.time) - displacement(*s.clip, before)) * s.weight;
    }
}

void ClipMixer::bind(Bone& b, Transform& root) {
    // Set before the lookup, so a bone that is not found is searched for once and skipped from
    // then on.
    b.looked = true;
    Transform* t = b.name.empty()
                       ? &root
                       : (b.name.find('/') != std::string::npos ? root.find(b.name) : findBone(root, b.name));
    if (!t) return;
    b.transform = Ref<Transform>(t);
    b.restPosition = t->localPosition();
    b.restRotation = t->localRotation();
}

// Adds one state's pose offsets, weighted, to blend_. Channels on the same bone add up within the state.
void ClipMixer::accumulate(const State& s) {
    const Clip& clip = *s.clip;
    float phase = static_cast<float>(phaseOf(clip, s.time));
    // In scratch_ the weight is a flag: 1 marks a pose not yet added to blend_.
    for (int b : s.bones) scratch_[b] = {Vec3{}, Quat{}, 0};
    for (size_t c = 0; c < clip.channels.size(); ++c) {
        const Channel& ch = clip.channels[c];
        Accumulator& a = scratch_[s.bones[c]];
        if (ch.position) a.position += ch.position(phase);
        if (ch.rotation) a.rotation = a.rotation * Quat::euler(ch.rotation(phase));
        a.weight = 1;
    }
    for (int b : s.bones) {
        Accumulator& a = scratch_[b];
        if (a.weight == 0) continue;  // already added (the bone has several channels)
        blend_[b].position += a.position * s.weight;
        blend_[b].rotation = add(blend_[b].rotation, a.rotation, s.weight);
        blend_[b].weight += s.weight;
        a.weight = 0;
    }
}

void ClipMixer::apply(Transform& root) {
    blend_.assign(bones_.size(), Accumulator{});
    scratch_.resize(bones_.size());
    for (const State& s : states_)
        if (s.clip && s.weight > 0) accumulate(s);
    for (size_t i = 0; i < bones_.size(); ++i) {
        Bone& b = bones_[i];
        if (!b.looked) bind(b, root);
        Transform* t = b.transform.get();
        if (!t) continue;
        const Accumulator& a = blend_[i];
        // A bone is written only when its pose changed, so that what follows its moves sees none.
        if (Vec3 p = b.restPosition + a.position; b.moved && !sameBits(p, t->localPosition()))
            t->setLocalPosition(p);
        if (b.turned) {
            // Weight short of 1 is filled with the identity: at 0.25, 0.75 of no turn is added
            // before normalising, and with no state at all the bone returns to rest. Positions
            // need no filling, as the missing share is a zero offset.
            Quat offset = add(a.rotation, Quat{}, std::fmax(0.0f, 1.0f - a.weight)).normalized();
            if (Quat q = b.restRotation * offset; !sameBits(q, t->localRotation())) t->setLocalRotation(q);
        }
    }
    unbound_ = false;
}

}  // namespace rexo
