#pragma once
// One finger on the screen (or the held mouse). Positions are drawable pixels, origin bottom-left, y up.
#include "engine/math/vec.h"

namespace rexo {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;  // lowest free id when the finger went down; the mouse is 0 on a desktop
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 deltaPosition;  // movement since the last frame (zero in the Began frame)
};

}  // namespace rexo
