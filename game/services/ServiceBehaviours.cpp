#include "game/services/ServiceBehaviours.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/data/ReminderTexts.h"
#include "game/scenes/BootParts.h"
#include "game/scenes/SceneHook.h"
#include "game/services/AdController.h"
#include "game/services/AdOverlay.h"
#include "game/services/AnalyticsController.h"
#include "game/services/NotificationHandler.h"
#include "game/services/XMLReader.h"

namespace game {

void RegisterServiceBehaviours() {
    Hook<BootScene>().add([](BootScene& boot) {
        if (boot.adManager) {
            boot.adManager->addComponent<AdController>();
            boot.adManager->addComponent<XMLReader>();
            boot.adManager->addComponent<AnalyticsController>();
            BuildAdOverlay(*boot.adManager);
        }
        // The planner belongs to the boot scene, so it plans once per launch.
        auto& planner =
            rexo::World::current().createObject("NotificationHandler").addComponent<NotificationHandler>();
        planner.Allnotificaiontexts = ReminderTexts::Shipped().texts;
    });
}

}  // namespace game
