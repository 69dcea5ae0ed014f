#pragma once
// A scene with the service object (ad manager, toast, configuration loader) and the service popups and menu
// promotions as the game builds them; addresses handed to the URL opener are recorded, not opened.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/paths.h"
#include "engine/platform/quit.h"
#include "engine/platform/settings.h"
#include "engine/platform/url_opener.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/SceneRegistry.h"
#include "game/scenes/ServicePagesBuilder.h"
#include "game/services/AdManager.h"
#include "game/services/AdManagerHooks.h"
#include "game/services/ToastHandler.h"
#include "game/services/XMLReader.h"
#include "support/test_world.h"

namespace game::testing {

struct ServiceScene {
    rexo::testing::TestWorld w;
    AdManager* ads = nullptr;
    XMLReader* reader = nullptr;
    ServicePages pages;
    MenuPromotions promotions;
    rexo::GameObject* mainPage = nullptr;
    std::vector<std::string> opened;  // addresses handed to the desktop
    struct Credit {
        int coins;
        ads::RewardDescType why;
        float at;
    };
    std::vector<Credit> credits;

    explicit ServiceScene(bool inMenu = true) {
        rexo::Settings::global().loadFile(rexo::paths::assetDir() / "settings.json");
        // No configuration file: nothing of the loader's own start-up gets in the way.
        rexo::Settings::global().set("services.xml_url", "http://127.0.0.1:9/");
        game::RegisterScenes(*w);
        rexo::url::setLauncher([this](const std::string& a) {
            opened.push_back(a);
            return true;
        });
        rexo::GameObject& service = w.make("AdManager");
        ads = &service.addComponent<AdManager>();
        service.addComponent<ToastHandler>().ToastTxt = &w.make("ToastTxt").addComponent<rexo::Text>();
        reader = &service.addComponent<XMLReader>();
        AdManagerHooks::PublishCoinCredit([this](int coins, ads::RewardDescType why, ads::RewardType) {
            credits.push_back({coins, why, static_cast<float>(w->clock().time())});
        });
        {
            rexo::World::BuildScope build(*w);
            mainPage = &w.make("Menu_Ui", nullptr, false);
            promotions = BuildMenuPromotions(mainPage->transform());
            pages = BuildServicePages(*w, inMenu);
        }
        w.step();
        // The boot's menu load would replace this scene.
        ads->stopRoutine(ads->OpenMenuRoutine);
    }
    ~ServiceScene() {
        rexo::url::setLauncher(nullptr);
        rexo::app::clearQuitRequest();
        AdManagerHooks::Clear();
    }

    // The menu's main page appears (again), and with it the more-games and social panels.
    void showMainPage() {
        mainPage->setActive(false);
        mainPage->setActive(true);
    }

    static void click(const ObjectRef& button) {
        ASSERT_TRUE(button);
        button->getComponent<rexo::Button>()->click();
    }
    static bool shown(const ObjectRef& o) { return o && o->activeInHierarchy(); }
};

}  // namespace game::testing
