#include "game/state/BootBehaviours.h"

#include "engine/core/game_object.h"
#include "engine/store/kv_store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/menu/MenuScript.h"
#include "game/scenes/SceneHooks.h"
#include "game/scenes/SceneParts.h"
#include "game/services/AdManager.h"
#include "game/state/DirectLevelStart.h"
#include "game/state/DontDestroyOnLoad.h"
#include "game/state/Loading_RS.h"
#include "game/state/MyGameprefs.h"

namespace game {
namespace {

void AttachBoot(BootScene& boot) {
    if (!boot.adManager) return;
    boot.adManager->addComponent<DontDestroyOnLoad>();
    auto& ads = boot.adManager->addComponent<AdManager>();
    ads.Loading = boot.loading;
    ads.LoadingTxt = boot.loadingTxt;
    ads.LoadingBar = boot.loadingBar;
    ads.Upgrades_N_Camera = boot.upgradesNCamera;
}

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
                DirectLevelStart::StartLevel(rexo::Prefs::GetInt(MyGameprefs::UnLckLevels1, 1));
            });
    }
}

}  // namespace

void RegisterBootBehaviours() {
    Hooks().boot.add(AttachBoot);
    Hooks().loading.add([](LoadingScene& loading) {
        if (loading.loader) loading.loader->addComponent<Loading_RS>();
    });
    Hooks().menu.add(AttachMenu);
}

}  // namespace game
