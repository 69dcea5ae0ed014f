/*
 * Creates the shared hook table on the first call, then returns it.
 */
#include "game/scenes/SceneHooks.h"

namespace game {

SceneHooks& Hooks() {
    static SceneHooks hooks;
    return hooks;
}

}  // namespace game
