/*
 * Opens and closes the exit confirmation on an unclaimed back press and holds the game clock at
 * zero while it is open. Toggle and NoClick both close through ResumeUnlessPausedBefore, which
 * relies on the flag that Toggle set on opening.
 */
#include "game/services/ExitPopUp.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/quit.h"
#include "engine/platform/url_opener.h"
#include "game/services/AdManager.h"

namespace game {

rexo::Ref<ExitPopUp> ExitPopUp::instance;

void ExitPopUp::LateUpdate() {
    rexo::Input& input = world().subsystem<rexo::Input>();
    if (!input.backPressed() || input.backClaimed()) return;
    // Claimed before acting, so that whoever checks backClaimed() later leaves this press alone.
    input.claimBack();
    Toggle();
}

void ExitPopUp::Toggle() {
    if (PopUp_NoAd) PopUp_NoAd->setActive(false);
    if (isNativeExtiOpened) {
        isNativeExtiOpened = false;
        ResumeUnlessPausedBefore();
        return;
    }
    if (PopUp_NoAd) {
        PopUp_NoAd->setActive(true);
        PopUp_NoAd->transform().setLocalPosition({0, 0, 0});
    }
    if (ExitAdBtn) ExitAdBtn->setActive(!ExitAdLink().empty());
    isNativeExtiOpened = true;
    rexo::Clock& clock = world().clock();
    // With the scale already 0, the flag makes closing leave the game paused; otherwise closing
    // sets the scale to 1.
    if (clock.timeScale() == 0)
        IsTimeScalezeroAlready = true;
    else
        clock.setTimeScale(0);
}

void ExitPopUp::ResumeUnlessPausedBefore() {
    if (!IsTimeScalezeroAlready) world().clock().setTimeScale(1);
    // Cleared on every close, so the next opening judges the clock afresh.
    IsTimeScalezeroAlready = false;
}

void ExitPopUp::NoClick() {
    if (PopUp_NoAd) PopUp_NoAd->setActive(false);
    isNativeExtiOpened = false;
    ResumeUnlessPausedBefore();
}

void ExitPopUp::YesClick() {
    rexo::app::requestQuit();
}

void ExitPopUp::ExitAdClick() {
    if (std::string link = ExitAdLink(); !link.empty()) rexo::url::open(link);
}

std::string ExitPopUp::ExitAdLink() {
    AdManager* ads = AdManager::instance.get();
    // Without an ad manager the link is empty, which hides the button and makes a click do
    // nothing.
    return ads ? ads->M_Ad_Configs.ExitAdLinkTo : "";
}

}  // namespace game
