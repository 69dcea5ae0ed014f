/*
 * Builds the concrete tweens and hands them to the TweenSystem of the object's world. Each kind
 * reads its start values in begin() where it needs to and writes a blended value in apply();
 * timing and easing stay in the base class. The public functions choose the property or target and
 * return the new tween, whose setters can still change it before its first step.
 */
#include "engine/tween/tweens.h"

#include <memory>
#include <vector>

#include "engine/core/fadable.h"
#include "engine/core/world.h"
#include "engine/tween/tween_system.h"

namespace rexo::tween {
namespace {

// Exact at both ends, so a tween lands precisely on its end value (and a ping-pong on its start).
template <class T>
T mix(T a, T b, float w) {
    // w is not clamped: from 0 to 10 a weight of 1.2 gives 12, which is how an overshooting curve
    // goes past its end.
    return a * (1.0f - w) + b * w;
}

// A Vec3 property of the transform: position, local position or local scale.
class Vec3Tween final : public Tween {
  public:
    using Getter = Vec3 (Transform::*)() const;
    using Setter = void (Transform::*)(Vec3);

    // Takes no start value yet; begin() reads it when the delay is over, so changes made during
    // the wait count.
    Vec3Tween(float duration, Getter get, Setter set, Vec3 to)
        : Tween(duration), get_(get), set_(set), to_(to) {}
    // A from-tween: jumps to `from` now and returns to the current value.
    Vec3Tween(float duration, Getter get, Setter set, Transform& t, Vec3 from)
        : Tween(duration), get_(get), set_(set), from_(from), to_((t.*get)()), fromKnown_(true) {
        (t.*set_)(from);
    }

  private:
    // A from-tween already has both ends: its constructor reads to_ in the initialiser list,
    // before the body jumps to `from`. Reading from_ here would replace the given start with
    // whatever the property holds after the delay.
    void begin(GameObject& owner) override {
        if (!fromKnown_) from_ = (owner.transform().*get_)();
    }
    void apply(GameObject& owner, float w) override { (owner.transform().*set_)(mix(from_, to_, w)); }

    // Getter and setter have to name the same property in the same space, or the start value would
    // not match what is written.
    Getter get_;
    Setter set_;
    Vec3 from_{}, to_;
    bool fromKnown_ = false;
};

class AlphaTween final : public Tween {
  public:
    AlphaTween(float duration, float to, bool wholeTree) : Tween(duration), to_(to), wholeTree_(wholeTree) {}

  private:
    // The handle tells whether the component still lives; the interface pointer is cast once, at the start.
    struct Target {
        Ref<Component> component;
        Fadable* fadable;
        float from;
    };
    // Each component keeps its own starting alpha, so parts at 0.2 and 0.8 reach to_ together. The
    // list is taken once; components added later are not faded.
    void begin(GameObject& owner) override {
        auto found =
            wholeTree_ ? owner.getComponentsInChildren<Fadable>(true) : owner.getComponents<Fadable>();
        for (Fadable* f : found)
            targets_.push_back({Ref<Component>(dynamic_cast<Component*>(f)), f, f->alpha()});
    }
    // Clamped because spring and punch leave 0..1: fading from 0 to 1 at weight 1.1 would give an
    // alpha of 1.1.
    void apply(GameObject&, float w) override {
        for (const Target& t : targets_)
            if (t.component) t.fadable->setAlpha(mathf::clamp01(mix(t.from, to_, w)));
    }

    float to_;
    bool wholeTree_;
    std::vector<Target> targets_;
};

class ValueTween final : public Tween {
  public:
    ValueTween(float duration, float from, float to, std::function<void(float)> fn)
        : Tween(duration), from_(from), to_(to), onUpdate_(std::move(fn)) {}

  private:
    void apply(GameObject&, float w) override {
        if (onUpdate_) onUpdate_(mix(from_, to_, w));
    }

    float from_, to_;
    std::function<void(float)> onUpdate_;
};

TweenSystem& systemOf(GameObject& object) {
    return object.world().subsystem<TweenSystem>();
}

Tween& start(GameObject& object, std::unique_ptr<Tween> t) {
    return systemOf(object).add(object, std::move(t));
}

}  // namespace

Tween& move(GameObject& o, Vec3 to, float duration) {
    return start(o, std::make_unique<Vec3Tween>(duration, &Transform::position, &Transform::setPosition, to));
}

Tween& moveLocal(GameObject& o, Vec3 to, float duration) {
    return start(o, std::make_unique<Vec3Tween>(duration, &Transform::localPosition,
                                                &Transform::setLocalPosition, to));
}

Tween& moveFrom(GameObject& o, Vec3 from, float duration) {
    return start(o, std::make_unique<Vec3Tween>(duration, &Transform::position, &Transform::setPosition,
                                                o.transform(), from));
}

Tween& moveLocalFrom(GameObject& o, Vec3 from, float duration) {
    return start(o, std::make_unique<Vec3Tween>(duration, &Transform::localPosition,
                                                &Transform::setLocalPosition, o.transform(), from));
}

Tween& scale(GameObject& o, Vec3 to, float duration) {
    return start(
        o, std::make_unique<Vec3Tween>(duration, &Transform::localScale, &Transform::setLocalScale, to));
}

Tween& scaleFrom(GameObject& o, Vec3 from, float duration) {
    return start(o, std::make_unique<Vec3Tween>(duration, &Transform::localScale, &Transform::setLocalScale,
                                                o.transform(), from));
}

// A scale of {2, 2, 1} starts at {0, 0, 1} and returns to {2, 2, 1}; the target is the scale at
// the moment of the call.
Tween& growIn(GameObject& o, float duration) {
    return scaleFrom(o, {0, 0, o.transform().localScale().z}, duration);
}

Tween& alpha(GameObject& o, float to, float duration) {
    return start(o, std::make_unique<AlphaTween>(duration, to, false));
}

Tween& alphaTree(GameObject& o, float to, float duration) {
    return start(o, std::make_unique<AlphaTween>(duration, to, true));
}

Tween& value(GameObject& owner, float from, float to, float duration, std::function<void(float)> onUpdate) {
    return start(owner, std::make_unique<ValueTween>(duration, from, to, std::move(onUpdate)));
}

// A world where findSubsystem() returns null has no tweens to stop.
void cancel(GameObject& o) {
    if (auto* s = o.world().findSubsystem<TweenSystem>()) s->cancel(o);
}

bool isTweening(GameObject& o) {
    auto* s = o.world().findSubsystem<TweenSystem>();
    return s && s->isTweening(o);
}

}  // namespace rexo::tween
