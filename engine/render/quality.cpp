/*
 * Turns the current quality level into the values the drawing code reads from a fixed table. The
 * level comes from the settings the first time anything asks, and setLevel() replaces it after
 * that. Most getters look up the current level's row, but the sample count and render scale are
 * copies that can lag behind the level.
 */
#include "engine/render/quality.h"

#include <algorithm>

#include "engine/platform/settings.h"

namespace rexo {
namespace {

struct Level {
    int msaaSamples;
    float renderScale;
    bool blobShadows;
    float smallestPixels, boxPixels, thinPartPixels;
    float layerDistanceScale;
};
constexpr Level kTable[Quality::kLevels] = {{0, 0.75f, false, 2.0f, 64.0f, 2.0f, 0.75f},
                                            {4, 1.0f, true, 0.75f, 16.0f, 0.5f, 1.0f}};

// msaaSamples and renderScale are the values in force, which differ from the level's own row after
// a setLevel() without the expensive changes.
struct State {
    int level;
    int msaaSamples;
    float renderScale;
};

State& state() {
    static State s = [] {
        int l = std::clamp(Settings::global().getInt("render.quality", 1), 0, Quality::kLevels - 1);
        return State{l, kTable[l].msaaSamples, kTable[l].renderScale};
    }();
    return s;
}

}  // namespace

int Quality::level() {
    return state().level;
}

// From level 1, setLevel(0, false) turns blob shadows off at once but keeps 4 samples and scale 1;
// a later setLevel(0) applies 0 samples and 0.75.
void Quality::setLevel(int level, bool applyExpensiveChanges) {
    State& s = state();
    s.level = std::clamp(level, 0, kLevels - 1);
    if (applyExpensiveChanges)
        s.msaaSamples = kTable[s.level].msaaSamples, s.renderScale = kTable[s.level].renderScale;
}

int Quality::msaaSamples() {
    return state().msaaSamples;
}
float Quality::renderScale() {
    return state().renderScale;
}
bool Quality::blobShadows() {
    return kTable[state().level].blobShadows;
}
float Quality::smallestPixels() {
    return kTable[state().level].smallestPixels;
}
float Quality::boxPixels() {
    return kTable[state().level].boxPixels;
}
float Quality::thinPartPixels() {
    return kTable[state().level].thinPartPixels;
}
float Quality::layerDistanceScale() {
    return kTable[state().level].layerDistanceScale;
}

}  // namespace rexo
