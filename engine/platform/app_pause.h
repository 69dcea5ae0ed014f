#pragma once
// The application's pause notification: paused = true when the window is minimised, hidden or sent to the
// background, false when it comes back. The app raises it from the window's events; listeners are called on
// the main thread, once per change.
#include <functional>

namespace rexo::app_pause {

int subscribe(std::function<void(bool paused)> listener);
void unsubscribe(int id);
// Repeats of the current state are ignored.
void notify(bool paused);
bool paused();

}  // namespace rexo::app_pause
