/*
 * Registers an opener with the ad manager's hooks, then shows the menu advertisement after a delay
 * and closes it on request. Awake hides the page; Open schedules showMenuAd, which makes it
 * visible and starts the tweens. Both the picture click and Close end in the same report to the ad
 * manager.
 */
#include "game/services/MenuAdPage.h"

#include "engine/core/game_object.h"
#include "engine/platform/url_opener.h"
#include "engine/tween/tweens.h"
#include "engine/ui/raw_image.h"
#include "game/services/AdManager.h"
#include "game/services/AdManagerHooks.h"

namespace game {

rexo::Ref<MenuAdPage> MenuAdPage::instance;

void MenuAdPage::Awake() {
    instance = this;
    rexo::Ref<MenuAdPage> self(this);
    AdManagerHooks::PublishPopup(AdPopup::MenuAdPage, self, [self] {
        if (self) self->Open();
    });
    gameObject().setActive(false);
}

void MenuAdPage::Open() {
    AdManager* ads = AdManager::instance.get();
    // Without an ad manager the delay falls back to 1 second.
    invoke("showMenuAd", ads ? ads->menuAdDelay : 1.0f, [this] { showMenuAd(); });
}

void MenuAdPage::showMenuAd() {
    gameObject().setActive(true);
    if (MenuAdImg) {
        // With no texture from the manager, the image keeps the one it has.
        if (AdManager* ads = AdManager::instance.get(); ads && ads->MenuAdTexture)
            MenuAdImg->texture = ads->MenuAdTexture;
        MenuAdImg->setAlpha(0);
        rexo::tween::alpha(MenuAdImg->gameObject(), 1, 1).setRealTime();
    }
    if (CloseBtn) {
        // A tween left from an earlier showing is cancelled first, so it can't work against the
        // new one. The delay and growth add up to 2.9 s.
        rexo::tween::cancel(*CloseBtn);
        CloseBtn->transform().setLocalScale({1, 1, 1});
        rexo::tween::growIn(*CloseBtn, CloseBtnGrow).setDelay(CloseBtnDelay).setEase(rexo::Ease::Spring);
    }
}

void MenuAdPage::MenuAdClick() {
    if (AdManager* ads = AdManager::instance.get()) rexo::url::open(ads->M_Ad_Configs.MenuAdLinkTo);
    Close();
}

void MenuAdPage::Close() {
    gameObject().setActive(false);
    if (AdManager* ads = AdManager::instance.get()) ads->RunActions(AdManager::PageType::Menu, 1, 0);
}

}  // namespace game
