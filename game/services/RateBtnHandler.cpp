/*
 * Keeps a button's interactable state in step with the stored rating flag and with RatePage's
 * success event. The subscription lasts only while the component is enabled.
 */
#include "game/services/RateBtnHandler.h"

#include "engine/core/game_object.h"
#include "engine/store/kv_store.h"
#include "engine/ui/button.h"
#include "game/services/AdManager.h"
#include "game/services/RatePage.h"
#include "game/services/ServiceKeys.h"

namespace game {

void RateBtnHandler::OnEnable() {
    rexo::Ref<RateBtnHandler> self(this);
    // The callback holds a Ref and tests it, since the event is static and can outlive this
    // component.
    subscription_ = RatePage::RateSuccessCallBack.Subscribe([self] {
        if (self) self->RateSuccess();
    });
}

void RateBtnHandler::OnDisable() {
    RatePage::RateSuccessCallBack.Unsubscribe(subscription_);
    // Zero means no subscription, as tokens start at 1.
    subscription_ = 0;
}

void RateBtnHandler::Start() {
    auto* button = gameObject().getComponent<rexo::Button>();
    if (!button) return;
    // An already rated game returns here, so the button never gets a listener.
    if (rexo::Prefs::GetString(ServiceKeys::IsRated, "false") == "true") {
        button->interactable = false;
        return;
    }
    button->interactable = true;
    button->addListener([](rexo::GameObject&) {
        if (AdManager* ads = AdManager::instance.get()) ads->ShowRatePopUp();
    });
}

void RateBtnHandler::RateSuccess() {
    if (auto* button = gameObject().getComponent<rexo::Button>()) button->interactable = false;
}

}  // namespace game
