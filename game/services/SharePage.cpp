/*
 * Runs a popup page that is hidden when created. Awake records the page and publishes an opener
 * for it, Open shows it and animates its parts, and ShareClick stores a flag, passes the share to
 * the ad manager and closes the page.
 */
#include "game/services/SharePage.h"

#include "engine/core/game_object.h"
#include "engine/store/kv_store.h"
#include "engine/tween/tweens.h"
#include "game/services/AdManager.h"
#include "game/services/AdManagerHooks.h"
#include "game/services/RatePage.h"
#include "game/services/ServiceKeys.h"

namespace game {

rexo::Ref<SharePage> SharePage::instance;

void SharePage::Awake() {
    instance = this;
    rexo::Ref<SharePage> self(this);
    // The opener tests its own Ref first, so a call made with an empty one does nothing.
    AdManagerHooks::PublishPopup(AdPopup::SharePage, self, [self] {
        if (self) self->Open();
    });
    gameObject().setActive(false);
}

void SharePage::Open() {
    gameObject().setActive(true);
    if (PopUp) SlideInPanel(*PopUp);
    if (CloseBtn) {
        // A tween left from an earlier Open would go on changing the scale beside the new one, so
        // it is cancelled before the scale is reset.
        rexo::tween::cancel(*CloseBtn);
        CloseBtn->transform().setLocalScale({1, 1, 1});
        rexo::tween::growIn(*CloseBtn, 0.5f).setDelay(2.5f).setEase(rexo::Ease::Spring);
    }
}

void SharePage::ShareClick() {
    rexo::Prefs::SetString(ServiceKeys::IsFBShared, "true");
    if (AdManager* ads = AdManager::instance.get()) ads->FacebookShare(0);
    Close();
}

void SharePage::Close() {
    gameObject().setActive(false);
}

}  // namespace game
