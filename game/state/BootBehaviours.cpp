/*
 * Connects the start-up behaviours to their scenes. RegisterBootBehaviours publishes the coin
 * credit and adds a hook for each of two scenes; the hooks attach the components when they run,
 * and the boot hook also hands the ad manager its loading-screen fields.
 */
#include "game/state/BootBehaviours.h"

#include "engine/core/game_object.h"
#include "game/scenes/BootParts.h"
#include "game/scenes/LoadingParts.h"
#include "game/scenes/SceneHook.h"
#include "game/services/AdManager.h"
#include "game/services/AdManagerHooks.h"
#include "game/state/CallbacksController.h"
#include "game/state/DontDestroyOnLoad.h"
#include "game/state/Loading_RS.h"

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
    boot.adManager->addComponent<CallbacksController>();
}

}  // namespace

void RegisterBootBehaviours() {
    AdManagerHooks::PublishCoinCredit([](int coins, ads::RewardDescType desc, ads::RewardType type) {
        // The controller is looked up at each credit because AttachBoot adds it only later; a
        // credit that finds none is dropped.
        if (CallbacksController* credit = CallbacksController::instance.get())
            credit->AddCoins(coins, desc, type);
    });
    Hook<BootScene>().add(AttachBoot);
    Hook<LoadingScene>().add([](LoadingScene& loading) {
        if (loading.loader) loading.loader->addComponent<Loading_RS>();
    });
}

}  // namespace game
