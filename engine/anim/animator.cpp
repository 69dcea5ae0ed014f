/*
 * Picks which state a model plays from its parameters and leaves timing and blending to mixer_.
 * setController resolves state and parameter names to indices once; the setters then store values
 * and clear settled_ when a condition's outcome turns. Each advance takes at most one transition,
 * or skips the search while settled_ holds, and then moves the mixer on, so a parameter change
 * acts at the next advance.
 */
#include "engine/anim/animator.h"

#include "engine/core/game_object.h"

namespace rexo {
namespace {

// Negative, so that none equals a state's index. leaderId never returns kUnknownState, so a
// transition leaving a state the controller lacks matches no leader.
constexpr int kAnyState = -3;
constexpr int kUnknownState = -2;
constexpr int kNoState = -1;

}  // namespace

void Animator::setController(ControllerPtr controller) {
    controller_ = std::move(controller);
    mixer_ = ClipMixer{};
    transitions_.clear();
    tests_.clear();
    // Parameter values outlive a change of controller; only the tested marks are redone, by
    // resolve.
    for (Parameter& p : parameters_) p.tested = false;
    settled_ = timed_ = false;
    if (!controller_) return;
    for (const AnimatorState& s : controller_->states) mixer_.setState(s.name, s.clip, s.speed);
    if (!controller_->states.empty()) mixer_.play(controller_->states.front().name);
    resolve();
}

int Animator::stateId(std::string_view name) const {
    int i = mixer_.indexOf(name);
    if (i >= 0) return i;
    return name.empty() ? kNoState : kUnknownState;
}

int Animator::leaderId() const {
    int i = mixer_.leaderIndex();
    return i >= 0 ? i : noLeaderId_;
}

void Animator::resolve() {
    noLeaderId_ = stateId("");
    for (const Transition& t : controller_->transitions) {
        // The pointer stays valid because controller_ shares ownership of the controller. The
        // conditions are kept as an index range since tests_ may reallocate while it grows.
        Resolved r{.transition = &t,
                   .from = t.from.empty() ? kAnyState : stateId(t.from),
                   .to = stateId(t.to),
                   .atEnd = t.atEnd,
                   .first = static_cast<uint32_t>(tests_.size()),
                   .count = static_cast<uint32_t>(t.when.size())};
        for (const Condition& c : t.when) {
            r.byTrigger |= c.test == Condition::Test::Trigger;
            uint32_t i = slot(c.parameter);
            parameters_[i].tested = true;
            tests_.push_back({c.test, c.value, i});
        }
        timed_ |= t.atEnd;
        transitions_.push_back(r);
    }
}

const Animator::Parameter* Animator::find(std::string_view name) const {
    for (const Parameter& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

uint32_t Animator::slot(std::string_view name) {
    if (const Parameter* p = find(name)) return static_cast<uint32_t>(p - parameters_.data());
    // This may move the storage, so callers take a reference to a parameter only after slot
    // returns; indices stay valid because no parameter is erased.
    parameters_.push_back({.name = std::string(name)});
    return static_cast<uint32_t>(parameters_.size() - 1);
}

bool Animator::turnsATest(uint32_t i, double number, bool flag) const {
    const Parameter& p = parameters_[i];
    // Compares against the stored values, so it must run before the new one is written. Under a
    // Greater 5 condition, going from 6 to 8 turns nothing, while 6 to 4 does.
    for (const Test& t : tests_)
        if (t.parameter == i && holds(t, p.number, p.flag) != holds(t, number, flag)) return true;
    return false;
}

void Animator::setNumber(std::string_view name, double v) {
    uint32_t i = slot(name);
    Parameter& p = parameters_[i];
    if (p.tested && turnsATest(i, v, p.flag)) settled_ = false;
    p.number = v;
}

void Animator::setFlag(std::string_view name, bool v) {
    uint32_t i = slot(name);
    Parameter& p = parameters_[i];
    if (p.tested && turnsATest(i, p.number, v)) settled_ = false;
    p.flag = v;
}

void Animator::setFloat(std::string_view name, float v) {
    setNumber(name, v);
}
void Animator::setInteger(std::string_view name, int v) {
    setNumber(name, v);
}
void Animator::setBool(std::string_view name, bool v) {
    setFlag(name, v);
}
void Animator::setTrigger(std::string_view name) {
    setFlag(name, true);
}
void Animator::resetTrigger(std::string_view name) {
    setFlag(name, false);
}

void Animator::play(std::string_view state) {
    mixer_.play(state);
    settled_ = false;
}

void Animator::crossFade(std::string_view state, float seconds) {
    mixer_.crossFade(state, seconds);
    settled_ = false;
}

float Animator::getFloat(std::string_view name) const {
    const Parameter* p = find(name);
    return p ? static_cast<float>(p->number) : 0.0f;
}

int Animator::getInteger(std::string_view name) const {
    const Parameter* p = find(name);
    // Floats and integers share number, so 2.7 stored by setFloat reads as 2 here.
    return p ? static_cast<int>(p->number) : 0;
}

bool Animator::getBool(std::string_view name) const {
    const Parameter* p = find(name);
    return p && p->flag;
}

std::string_view Animator::currentState() const {
    const ClipMixer::State* s = mixer_.leader();
    return s ? std::string_view(s->name) : std::string_view();
}

float Animator::weight(std::string_view state) const {
    const ClipMixer::State* s = mixer_.state(state);
    return s ? s->weight : 0.0f;
}

bool Animator::holds(const Test& c, double n, bool flag) {
    switch (c.test) {
        case Condition::Test::Equals:
            return n == c.value;
        case Condition::Test::NotEquals:
            return n != c.value;
        case Condition::Test::Greater:
            return n > c.value;
        case Condition::Test::Less:
            return n < c.value;
        case Condition::Test::True:
        case Condition::Test::Trigger:
            return flag;
        case Condition::Test::False:
            return !flag;
    }
    return false;
}

const Transition* Animator::pickTransition() const {
    const ClipMixer::State* current = mixer_.leader();
    const int leader = leaderId();
    auto holdsNow = [this](const Test& t) {
        const Parameter& p = parameters_[t.parameter];
        return holds(t, p.number, p.flag);
    };
    for (const Resolved& r : transitions_) {
        if (r.from != kAnyState && r.from != leader) continue;
        // Without this, an any-state transition whose conditions stay true would restart its own
        // target at every advance. One that names its from state is not held back.
        if (r.from == kAnyState && r.to == leader && !r.byTrigger) continue;
        if (r.atEnd && (!current || !current->clip || current->time < current->clip->length)) continue;
        const Test* test = tests_.data() + r.first;
        uint32_t i = 0;
        while (i < r.count && holdsNow(test[i])) ++i;
        // A transition without conditions has count 0 and passes here at once.
        if (i == r.count) return r.transition;
    }
    return nullptr;
}

void Animator::take(const Transition& t) {
    // Left set, a trigger could fire the same any-state transition again at the next advance.
    for (const Condition& c : t.when)
        if (c.test == Condition::Test::Trigger) resetTrigger(c.parameter);
    if (t.to == currentState())
        play(t.to);
    else
        crossFade(t.to, t.fade);
}

void Animator::advance(float dt, std::vector<std::string>& events) {
    if (!controller_) return;
    // Taking a transition leaves settled_ false through play or crossFade, so the next advance
    // searches again and may chain onward.
    if (!settled_) {
        if (const Transition* t = pickTransition())
            take(*t);
        else
            settled_ = !timed_;
    }
    Vec3 root{};
    // Speed scales only the mixer's time: at speed 0 transitions are still chosen.
    mixer_.advance(dt * speed_, events, rootMotion_ ? &root : nullptr);
    if (root != Vec3{}) transform().translate(root, Space::Self);
}

}  // namespace rexo
