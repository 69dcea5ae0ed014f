/*
 * Brings groups of objects in by tweening them from a shifted position or zero size to their
 * present state. Each group staggers its elements by a first delay and a step, and the groups
 * overlap according to those delays.
 */
#include "game/level/EntryAnimation.h"

#include "engine/tween/tweens.h"

namespace game {
namespace {

using Elements = std::vector<rexo::Ref<rexo::GameObject>>;

// Moves each element from its world position shifted by offset; returns the delay after the last step.
float flyIn(const Elements& elements, rexo::Vec3 offset, float delay, float step) {
    for (const auto& ref : elements) {
        if (rexo::GameObject* element = ref.get())
            rexo::tween::moveFrom(*element, element->transform().position() + offset,
                                  EntryAnimation::Duration)
                .setDelay(delay);
        // An empty entry still uses up its step. Three entries from 0.2 with step 0.1 start at
        // 0.2, 0.3 and 0.4, and 0.5 is returned.
        delay += step;
    }
    return delay;
}

void growIn(const Elements& elements, float delay, float step, bool skipEmptyWithoutStep) {
    for (const auto& ref : elements) {
        rexo::GameObject* element = ref.get();
        // Here an empty entry leaves no gap in the sequence.
        if (!element && skipEmptyWithoutStep) continue;
        if (element) rexo::tween::scaleFrom(*element, {0, 0, 0}, EntryAnimation::Duration).setDelay(delay);
        delay += step;
    }
}

}  // namespace

void EntryAnimation::Play(const EntryGroups& groups, float val, const EntryTimings& t) {
    const float afterMoves = flyIn(groups.movefrom_obj, {0, val, 0}, t.move.first, t.move.step);
    // When scaling continues the moves, its own first delay is ignored.
    growIn(groups.scalefrom_obj, t.scaleContinuesMove ? afterMoves : t.scale.first, t.scale.step,
           t.scaleSkipsEmptyWithoutStep);
    flyIn(groups.fromLeft_obj, {-val, 0, 0}, t.left.first, t.left.step);
    flyIn(groups.fromDown_obj, {0, -val, 0}, t.down.first, t.down.step);
    flyIn(groups.fromRight_obj, {RightOffset, 0, 0}, t.right.first, t.right.step);
}

}  // namespace game
