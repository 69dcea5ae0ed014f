/*
 * Builds a time-sorted list of input events. Every gesture, from a key press to a drag, breaks
 * down into calls of at, which alone inserts, so events can be added in any order of time. Where
 * times tie, the order of the calls decides, which is why the helpers add a press before its
 * release.
 */
#include "engine/input/input_timeline.h"

#include <algorithm>

namespace rexo {
namespace {

using T = InputEvent::Type;

}  // namespace

InputTimeline& InputTimeline::at(float time, InputEvent event) {
    // upper_bound lands after entries of equal time; lower_bound would put the release ahead of
    // its press when hold is 0.
    auto pos = std::upper_bound(entries_.begin(), entries_.end(), time,
                                [](float t, const Entry& e) { return t < e.time; });
    entries_.insert(pos, Entry{time, std::move(event)});
    return *this;
}

InputTimeline& InputTimeline::press(float time, Key key, float hold) {
    return at(time, InputEvent::keyDown(key)).at(time + hold, InputEvent::keyUp(key));
}

InputTimeline& InputTimeline::axis(float time, std::string name, float value) {
    return at(time, InputEvent::axis(std::move(name), value));
}

InputTimeline& InputTimeline::button(float time, std::string name, float hold) {
    at(time, InputEvent::button(name, true));
    return at(time + hold, InputEvent::button(std::move(name), false));
}

InputTimeline& InputTimeline::touchDown(float time, int slot, Vec2 position) {
    return at(time, InputEvent::pointer(T::PointerDown, slot, position));
}
InputTimeline& InputTimeline::touchMove(float time, int slot, Vec2 position) {
    return at(time, InputEvent::pointer(T::PointerMove, slot, position));
}
InputTimeline& InputTimeline::touchUp(float time, int slot, Vec2 position) {
    return at(time, InputEvent::pointer(T::PointerUp, slot, position));
}

InputTimeline& InputTimeline::tap(float time, Vec2 position, int slot, float hold) {
    return touchDown(time, slot, position).touchUp(time + hold, slot, position);
}

InputTimeline& InputTimeline::pressButton(float time, std::string buttonName, float hold, int slot) {
    at(time, InputEvent::buttonPointer(T::PointerDown, slot, buttonName));
    return at(time + hold, InputEvent::buttonPointer(T::PointerUp, slot, std::move(buttonName)));
}

InputTimeline& InputTimeline::drag(float time, Vec2 from, Vec2 to, float duration, int steps, int slot) {
    touchDown(time, slot, from);
    // At least one move, so the finger reaches `to` before it lifts. With duration 1 and 4 steps,
    // moves fall 0.25, 0.5, 0.75 and 1 after the start; the last shares its time with the release
    // but was added first.
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) {
        float f = static_cast<float>(i) / steps;
        touchMove(time + duration * f, slot, from + (to - from) * f);
    }
    return touchUp(time + duration, slot, to);
}

}  // namespace rexo
