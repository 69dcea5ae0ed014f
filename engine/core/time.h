/*
 * Static shortcuts to the clock of the current world, which is looked up again on each call, so
 * values follow a change of world.
 */
#pragma once
// The current world's clock, for game code.
#include "engine/core/world.h"

namespace rexo {

struct Time {
    static float deltaTime() { return World::current().clock().deltaTime(); }
    static float unscaledDeltaTime() { return World::current().clock().unscaledDeltaTime(); }
    // Narrowed from double: around 100000 seconds, neighbouring float values are 1/128 second
    // apart.
    static float time() { return static_cast<float>(World::current().clock().time()); }
    static float unscaledTime() { return static_cast<float>(World::current().clock().unscaledTime()); }
    static float fixedDeltaTime() { return World::current().clock().fixedDeltaTime(); }
    static float timeScale() { return World::current().clock().timeScale(); }
    static void setTimeScale(float s) { World::current().clock().setTimeScale(s); }
    static uint64_t frameCount() { return World::current().clock().frameCount(); }
};

}  // namespace rexo
