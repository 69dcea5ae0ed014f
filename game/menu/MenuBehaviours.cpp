#include "game/menu/MenuBehaviours.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/store/kv_store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/common/Counts.h"
#include "game/menu/DirectLevelStart.h"
#include "game/menu/MenuScript.h"
#include "game/scenes/MenuParts.h"
#include "game/scenes/SceneHook.h"
#include "game/state/MyGameprefs.h"

namespace game {
namespace {

void AttachMenu(MenuScene& menu) {
    if (menu.menuManager) menu.menuManager->addComponent<MenuScript>();
    // Until the menu's pages are in, the main page shows at once and its play button starts the highest
    // unlocked level.
    if (menu.shutter) menu.shutter->setFillAmount(0);
    if (menu.main.page) menu.main.page->setActive(true);
    for (const ObjectRef& button : menu.buttons) {
        auto* b = button && button->name() == "MenuPlay" ? button->getComponent<rexo::Button>() : nullptr;
        if (b)
            b->setHandler([](rexo::GameObject&) {
                // The highest unlocked level, and after the last level is won, the last level again.
                DirectLevelStart::StartLevel(
                    std::clamp(rexo::Prefs::GetInt(MyGameprefs::UnLckLevels1, 1), 1, kLevelCount));
            });
    }
}

}  // namespace

void RegisterMenuBehaviours() {
    Hook<MenuScene>().add(AttachMenu);
}

}  // namespace game
