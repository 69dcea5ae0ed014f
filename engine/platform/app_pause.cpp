/*
 * Keeps one paused flag for the process and tells numbered listeners, in order of subscription,
 * when notify changes it.
 */
#include "engine/platform/app_pause.h"

#include <map>

namespace rexo::app_pause {
namespace {
struct State {
    std::map<int, std::function<void(bool)>> listeners;
    int next = 1;
    bool paused = false;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

int subscribe(std::function<void(bool paused)> listener) {
    State& s = state();
    s.listeners[s.next] = std::move(listener);
    return s.next++;
}

void unsubscribe(int id) {
    state().listeners.erase(id);
}

void notify(bool paused) {
    State& s = state();
    if (s.paused == paused) return;
    s.paused = paused;
    // A listener may unsubscribe while being told.
    auto listeners = s.listeners;
    // Looks each id up again to skip listeners removed during this round; those added meanwhile
    // first hear the next change.
    for (auto& [id, fn] : listeners)
        if (s.listeners.count(id) && fn) fn(paused);
}

bool paused() {
    return state().paused;
}

}  // namespace rexo::app_pause
