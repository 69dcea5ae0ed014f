/*
 * Connects the ad service to the two pages: Awake installs a presenter, which passes each showing
 * to Present, and Present picks the page by format. OnDestroy removes the presenter again.
 */
#include "game/services/AdScreen.h"

#include "engine/core/world.h"
#include "game/services/InterstitialAdPage.h"
#include "game/services/RewardedVideoPage.h"

namespace game {

rexo::Ref<AdScreen> AdScreen::Instance;

void AdScreen::Awake() {
    Instance = this;
    // The presenter is held by the service, so it captures a Ref that it can test instead of a
    // bare this.
    rexo::Ref<AdScreen> self(this);
    rexo::ads::AdService::of(world()).setPresenter(
        [self](const rexo::ads::Showing& showing, rexo::ads::ViewDone done) {
            if (AdScreen* screen = self.get())
                screen->Present(showing, std::move(done));
            else
                done(true);
        });
}

void AdScreen::OnDestroy() {
    rexo::ads::AdService::of(world()).setPresenter(nullptr);
}

AdPage* AdScreen::OpenPage() const {
    if (Interstitial && Interstitial->IsOpen()) return Interstitial.get();
    if (Rewarded && Rewarded->IsOpen()) return Rewarded.get();
    return nullptr;
}

void AdScreen::Present(const rexo::ads::Showing& showing, rexo::ads::ViewDone done) {
    AdPage* page = showing.format == rexo::ads::Format::Interstitial
                       ? static_cast<AdPage*>(Interstitial.get())
                       : static_cast<AdPage*>(Rewarded.get());
    // Without a page the ad is reported as completed, so the service still gets its answer.
    if (page)
        page->Open(showing, std::move(done));
    else
        done(true);
}

}  // namespace game
