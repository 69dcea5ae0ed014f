#pragma once
// A small test context: a fresh world, an in-memory store, and stepping helpers.
#include <memory>

#include "engine/core/world.h"
#include "engine/store/kv_store.h"
#include "engine/store/memory_store.h"

namespace rexo::testing {

class TestWorld {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;

    TestWorld() { Prefs::install(std::make_unique<MemoryStore>()); }
    World& operator*() { return world; }
    World* operator->() { return &world; }

    void step(int frames = 1) { world.frames(frames, kFrame); }
    void runFor(float seconds) { world.runFor(seconds, kFrame); }
    GameObject& make(std::string name = "obj", Transform* parent = nullptr, bool active = true) {
        return world.createObject(std::move(name), parent, active);
    }

    World world;
};

}  // namespace rexo::testing
