#include "game/ui/EntryAnimation.h"

#include "engine/core/transform.h"
#include "engine/tween/tweens.h"

namespace game {
namespace {

using Elements = std::vector<rexo::Ref<rexo::GameObject>>;

// The world offset in the element's parent space. Moving by it locally keeps the element's path relative to
// its parent, so an element inside a flying panel still lands on its laid-out place.
rexo::Vec3 LocalOffset(const rexo::Transform& element, rexo::Vec3 offset) {
    const rexo::Transform* parent = element.parent();
    return parent ? parent->worldToLocal().transformDirection(offset) : offset;
}

// Moves each element from its place shifted by offset; returns the delay after the last step.
float flyIn(const Elements& elements, rexo::Vec3 offset, float delay, float step) {
    for (const auto& ref : elements) {
        if (rexo::GameObject* element = ref.get()) {
            const rexo::Transform& t = element->transform();
            rexo::tween::moveLocalFrom(*element, t.localPosition() + LocalOffset(t, offset),
                                       EntryAnimation::Duration)
                .setDelay(delay);
        }
        delay += step;
    }
    return delay;
}

void growIn(const Elements& elements, float delay, float step, bool skipEmptyWithoutStep) {
    for (const auto& ref : elements) {
        rexo::GameObject* element = ref.get();
        if (!element && skipEmptyWithoutStep) continue;
        if (element) rexo::tween::scaleFrom(*element, {0, 0, 0}, EntryAnimation::Duration).setDelay(delay);
        delay += step;
    }
}

}  // namespace

void EntryAnimation::Play(const EntryGroups& groups, float val, const EntryTimings& t) {
    float counter = flyIn(groups.movefrom_obj, {0, val, 0}, t.move.first, t.move.step);
    const float afterLeft =
        flyIn(groups.fromLeft_obj, {-val, 0, 0}, t.leftContinuesMove ? counter : t.left.first, t.left.step);
    if (t.leftContinuesMove) counter = afterLeft;
    growIn(groups.scalefrom_obj, t.scaleContinuesMove ? counter : t.scale.first, t.scale.step,
           t.scaleSkipsEmptyWithoutStep);
    flyIn(groups.fromDown_obj, {0, -val, 0}, t.down.first, t.down.step);
    flyIn(groups.fromRight_obj, {t.rightOffset, 0, 0}, t.right.first, t.right.step);
}

}  // namespace game
