#pragma once
// A scripted input source: events at times (seconds of unscaled time after Input::play). Tests and bots
// build one and play it; each event is applied in the first frame that reaches its time, so a run with a
// fixed frame time replays exactly.
#include <vector>

#include "engine/input/input_event.h"

namespace rexo {

class InputTimeline {
  public:
    struct Entry {
        float time;
        InputEvent event;
    };

    InputTimeline& at(float time, InputEvent event);
    // Key held from `time` for `hold` seconds (0: pressed and released in the same frame).
    InputTimeline& press(float time, Key key, float hold = 0.0f);
    InputTimeline& axis(float time, std::string name, float value);
    InputTimeline& button(float time, std::string name, float hold);
    // Finger `slot` (any number naming the finger) down, moved and up.
    InputTimeline& touchDown(float time, int slot, Vec2 position);
    InputTimeline& touchMove(float time, int slot, Vec2 position);
    InputTimeline& touchUp(float time, int slot, Vec2 position);
    InputTimeline& tap(float time, Vec2 position, int slot = 0, float hold = 0.05f);
    // A tap on the centre of the on-screen button whose object is called `buttonName`, wherever it is then.
    InputTimeline& pressButton(float time, std::string buttonName, float hold = 0.1f, int slot = 0);
    // Down at from, `steps` evenly spaced moves reaching `to` after `duration`, then up there.
    InputTimeline& drag(float time, Vec2 from, Vec2 to, float duration, int steps = 10, int slot = 0);

    // Sorted by time; events of equal time keep the order they were added in.
    const std::vector<Entry>& entries() const { return entries_; }
    float duration() const { return entries_.empty() ? 0.0f : entries_.back().time; }

  private:
    std::vector<Entry> entries_;
};

}  // namespace rexo
