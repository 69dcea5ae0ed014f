#pragma once
// A world with the game's build list registered, the user folder in a temporary place (navigation bakes are
// cached there), and helpers that look through every object of a scene, active or not.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/paths.h"
#include "game/SceneRegistry.h"
#include "support/test_world.h"

namespace game::testing {

class SceneTest {
  public:
    SceneTest() {
        static const std::filesystem::path dir = std::filesystem::temp_directory_path() / "rexo_scene_tests";
        rexo::paths::setUserDataDir(dir);
        RegisterScenes(*w);
    }

    // Every object of the world, depth first, inactive ones included.
    std::vector<rexo::GameObject*> all() const {
        std::vector<rexo::GameObject*> out;
        std::function<void(rexo::GameObject&)> walk = [&](rexo::GameObject& go) {
            out.push_back(&go);
            for (rexo::Transform* c : go.transform().children()) walk(c->gameObject());
        };
        for (rexo::GameObject* root : w.world.rootObjects()) walk(*root);
        return out;
    }
    std::vector<rexo::GameObject*> named(const std::string& name) const {
        std::vector<rexo::GameObject*> out;
        for (rexo::GameObject* go : all())
            if (go->name() == name) out.push_back(go);
        return out;
    }

    rexo::testing::TestWorld w;
};

}  // namespace game::testing
