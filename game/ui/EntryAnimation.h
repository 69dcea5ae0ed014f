#pragma once
// The staggered fly-in of a page's elements in five groups. Every element tweens over 0.5 s (ease-out
// exponential) from its start point back to its laid-out place or size, after a delay that grows by a step
// per element of its group:
//   movefrom_obj   from y + val        fromLeft_obj   from x - val
//   scalefrom_obj  from zero scale     fromDown_obj   from y - val      fromRight_obj  from x + 1000 (or the
//   page's own right offset)
// The offsets are world units (canvas units on a page); each element moves along them in its parent's space,
// so elements nested in a flying panel keep their place in it. Empty entries of the move groups are
// skipped, their delay step still taken.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/common/EntryGroups.h"

namespace game {

struct EntryTimings {
    struct Group {
        float first, step;  // delay of the first element, and the step per element
    };
    Group move, scale, left, down, right;
    // The grow-ins continue the drop-ins' delay counter instead of starting at scale.first.
    bool scaleContinuesMove;
    // Empty grow-in entries take no delay step (they always take one in the move groups).
    bool scaleSkipsEmptyWithoutStep;
    // The slides from the left continue the drop-ins' counter, and the grow-ins continue theirs.
    bool leftContinuesMove = false;
    float rightOffset = 1000;  // how far right the fromRight_obj group starts
};

struct EntryAnimation {
    static constexpr float Duration = 0.5f;

    static constexpr EntryTimings CompletePage{{0.1f, 0.05f}, {0.0f, 0.05f}, {0.8f, 0.05f}, {1.0f, 0.1f},
                                               {1.0f, 0.2f},  true,          false};
    static constexpr EntryTimings FailPage{{0.1f, 0.1f}, {0.0f, 0.1f}, {0.8f, 0.1f}, {1.0f, 0.1f},
                                           {1.0f, 0.2f}, true,         false};
    static constexpr EntryTimings MenuPage{{0.1f, 0.1f}, {0.0f, 0.1f}, {0.8f, 0.1f}, {1.0f, 0.1f},
                                           {1.0f, 0.2f}, true,         true};
    // The level's mission preview counts each group on its own.
    static constexpr EntryTimings MissionPreview{{0.1f, 0.1f}, {0.1f, 0.1f}, {0.8f, 0.1f}, {0.5f, 0.1f},
                                                 {1.0f, 0.2f}, false,        false};

    // Starts every element's tween; the elements sit at their start points until their delay is over.
    static void Play(const EntryGroups& groups, float val, const EntryTimings& timings);
};

}  // namespace game
