#pragma once
// The real menu scene with its parts at hand: load it, press its buttons as a person would (the button's
// own click, so a button that is not interactable does nothing), step through the shutter and page timings.
#include <string>

#include "engine/scene/scene_manager.h"
#include "engine/store/kv_store.h"
#include "engine/ui/button.h"
#include "game/menu/LevelSelectionPage.h"
#include "game/menu/MenuScript.h"
#include "game/menu/Sound_RS.h"
#include "game/scenes/MenuParts.h"
#include "game/scenes/SceneHook.h"
#include "game/state/Loading_RS.h"
#include "tests/game/scenes/scene_fixture.h"

namespace game::testing {

class MenuTest : public SceneTest {
  public:
    MenuTest() {
        static bool hooked = false;
        if (!hooked) Hook<MenuScene>().add([](MenuScene& m) { parts() = m; });
        hooked = true;
        MenuScript::ComingForLevels = false;
        Sound_RS::Sound = false;
        Loading_RS::levelName = "Menu";
        // Not the first start: the one-time full-screen switch stays out of the way.
        rexo::Prefs::SetInt("EnableFullScreen", 1);
    }
    static MenuScene& parts() {
        static MenuScene m;
        return m;
    }
    // Loads "Menu" and lets its start run; the click guard is open again afterwards.
    MenuScript& open() {
        w->scenes().loadNow(w->scenes().indexOf("Menu"));
        w.step(2);
        return menu();
    }
    MenuScript& menu() { return *MenuScript::myScript; }
    // The shown button of that name.
    rexo::Button* button(const std::string& name) {
        for (rexo::GameObject* go : named(name))
            if (go->activeInHierarchy())
                if (auto* b = go->getComponent<rexo::Button>()) return b;
        return nullptr;
    }
    // Clicks it and waits out the click guard.
    void press(const std::string& name) {
        rexo::Button* b = button(name);
        ASSERT_NE(b, nullptr) << "no shown button " << name;
        b->click();
        w.runFor(0.75f);
    }
    bool shown(const ObjectRef& o) const { return o && o->activeInHierarchy(); }
    bool interactable(const ObjectRef& o) const {
        auto* b = o ? o->getComponent<rexo::Button>() : nullptr;
        return b && b->interactable;
    }
    // Whether the level scene is on its way (the transit scene loads it).
    bool levelStarting() {
        return w.world.scenes().activeName() == "Loading" ||
               Loading_RS::levelName == MenuScript::MainGameScene;
    }
};

}  // namespace game::testing
