/*
 * Adds two scene hooks: the boot one builds the popups on the ad manager's object, the menu one
 * attaches RewardOffers. Each does nothing when its object is absent.
 */
#include "game/menu/RewardBehaviours.h"

#include "engine/core/game_object.h"
#include "game/menu/RewardOffers.h"
#include "game/menu/RewardPopups.h"
#include "game/scenes/BootParts.h"
#include "game/scenes/MenuParts.h"
#include "game/scenes/SceneHook.h"

namespace game {

void RegisterRewardBehaviours() {
    Hook<BootScene>().add([](BootScene& boot) {
        if (boot.adManager) BuildRewardPopups(*boot.adManager, boot.upgradesNCamera.get());
    });
    Hook<MenuScene>().add([](MenuScene& menu) {
        if (menu.menuManager) menu.menuManager->addComponent<RewardOffers>();
    });
}

}  // namespace game
