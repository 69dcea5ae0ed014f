/*
 * Keeps one process-wide flag, so repeated requests are logged once until the flag is cleared.
 */
#include "engine/platform/quit.h"

#include "engine/platform/log.h"

namespace rexo::app {
namespace {
bool gQuit = false;
}

void requestQuit() {
    if (!gQuit) log::info("app", "quit requested");
    gQuit = true;
}
bool quitRequested() {
    return gQuit;
}
void clearQuitRequest() {
    gQuit = false;
}

}  // namespace rexo::app
