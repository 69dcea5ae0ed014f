#include "engine/anim/animator.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace rexo {
namespace {

constexpr int kAnyState = -3;
constexpr int kUnknownState = -2;
constexpr int kNoState = -1;

}  // namespace

void Animator::setController(ControllerPtr controller) {
    controller_ = std::move(controller);
    mixer_ = ClipMixer{};
    transitions_.clear();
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
        Resolved r{.transition = &t,
                   .from = t.from.empty() ? kAnyState : stateId(t.from),
                   .to = stateId(t.to),
                   .byTrigger = std::any_of(t.when.begin(), t.when.end(), [](const Condition& c) {
                       return c.test == Condition::Test::Trigger;
                   })};
        for (const Condition& c : t.when) r.parameters.push_back(&slot(c.parameter));
        transitions_.push_back(std::move(r));
    }
}

const Animator::Parameter* Animator::find(std::string_view name) const {
    auto it = parameters_.find(name);
    return it == parameters_.end() ? nullptr : &it->second;
}

Animator::Parameter& Animator::slot(std::string_view name) {
    auto it = parameters_.find(name);
    return it != parameters_.end() ? it->second : parameters_[std::string(name)];
}

void Animator::setFloat(std::string_view name, float v) {
    slot(name).number = v;
}
void Animator::setInteger(std::string_view name, int v) {
    slot(name).number = v;
}
void Animator::setBool(std::string_view name, bool v) {
    slot(name).flag = v;
}
void Animator::setTrigger(std::string_view name) {
    slot(name).flag = true;
}
void Animator::resetTrigger(std::string_view name) {
    slot(name).flag = false;
}

float Animator::getFloat(std::string_view name) const {
    const Parameter* p = find(name);
    return p ? static_cast<float>(p->number) : 0.0f;
}

int Animator::getInteger(std::string_view name) const {
    const Parameter* p = find(name);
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

bool Animator::holds(const Condition& c, const Parameter& p) {
    double n = p.number;
    bool flag = p.flag;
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
    for (const Resolved& r : transitions_) {
        const Transition& t = *r.transition;
        if (r.from != kAnyState && r.from != leader) continue;
        if (r.from == kAnyState && r.to == leader && !r.byTrigger) continue;
        if (t.atEnd && (!current || !current->clip || current->time < current->clip->length)) continue;
        size_t i = 0;
        while (i < t.when.size() && holds(t.when[i], *r.parameters[i])) ++i;
        if (i == t.when.size()) return &t;
    }
    return nullptr;
}

void Animator::take(const Transition& t) {
    for (const Condition& c : t.when)
        if (c.test == Condition::Test::Trigger) resetTrigger(c.parameter);
    if (t.to == currentState())
        mixer_.play(t.to);
    else
        mixer_.crossFade(t.to, t.fade);
}

void Animator::animate(float dt, bool writePose) {
    if (!controller_) return;
    if (const Transition* t = pickTransition()) take(*t);
    std::vector<std::string> events;
    Vec3 root{};
    mixer_.advance(dt * speed_, events, rootMotion_ ? &root : nullptr);
    if (writePose) mixer_.apply(transform());
    if (root != Vec3{}) transform().translate(root, Space::Self);
    sendEvents(events);
}

}  // namespace rexo
