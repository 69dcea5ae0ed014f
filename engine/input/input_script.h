#pragma once
// Input scripts: a text form of an InputTimeline, for demos and tests. One event per line,
//
//   TIME key down|up NAME          a key by its SDL name ("Return", "Escape", "Left", "A", "Space", "F11")
//   TIME key NAME [HOLD]           down, and up HOLD seconds later (default 0.1)
//   TIME pointer down|move|up X Y [finger N]
//                                  a touch in canvas units (1280 x 720 reference, origin bottom-left)
//   TIME press NAME [HOLD]         a tap on the centre of the on-screen button whose object is NAME
//
// TIME is seconds of game time since the script started playing; lines need not be in order. "#" starts a
// comment; blank lines are skipped. Any other line is an error naming its line number, and nothing plays.
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/input_timeline.h"

namespace rexo {

struct InputScript {
    static constexpr float kDefaultHold = 0.1f;

    // The timeline, or nothing with `error` set to "line N: what is wrong".
    static std::optional<InputTimeline> parse(std::string_view text, std::string* error);
};

}  // namespace rexo
