/*
 * Runs the life of an ad page, with done_ doubling as the open flag: Open stores it, Update does
 * nothing without it, and Close takes it out and calls it. Derived pages supply Begin, Tick,
 * Closable and Completed.
 */
#include "game/services/AdPage.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"

namespace game {

namespace {
const char* NetworkTitle(rexo::ads::Network n) {
    switch (n) {
        case rexo::ads::Network::Admob:
            return "AdMob";
        case rexo::ads::Network::UnityAds:
            return "Unity Ads";
        case rexo::ads::Network::IronSource:
            return "IronSource";
    }
    return "";
}
}  // namespace

void AdPage::Open(const rexo::ads::Showing& showing, rexo::ads::ViewDone done) {
    done_ = std::move(done);
    elapsed_ = 0;
    rexo::Clock& clock = world().clock();
    savedTimeScale_ = clock.timeScale();
    clock.setTimeScale(0);
    if (SponsorTxt) SponsorTxt->text = std::string("Ad \xC2\xB7 ") + NetworkTitle(showing.network);
    gameObject().setActive(true);
    Begin(showing);
    // Brings the widgets up to date at once instead of leaving them stale until the first Update.
    Tick();
}

void AdPage::Close() {
    if (!done_) return;
    bool completed = Completed();
    // Moved out before anything else happens, so a second Close returns early and the callback may
    // open the next ad on this page.
    rexo::ads::ViewDone done = std::move(done_);
    done_ = nullptr;
    gameObject().setActive(false);
    world().clock().setTimeScale(savedTimeScale_);
    done(completed);
}

void AdPage::Update() {
    if (!done_) return;
    // Scaled time stands still here, since Open set the time scale to 0.
    elapsed_ += world().clock().unscaledDeltaTime();
    Tick();
    rexo::Input& in = rexo::Input::current();
    using rexo::GamepadButton;
    using rexo::Key;
    bool back = in.backPressed() || in.gamepadButtonDown(GamepadButton::East);
    // An advertisement on screen owns the back key, closable or not: the exit popup stays shut behind it.
    if (back) in.claimBack();
    bool submit =
        in.keyDown(Key::Space) || in.keyDown(Key::Return) || in.gamepadButtonDown(GamepadButton::South);
    if ((back && Closable()) || (submit && Completed())) Close();
}

}  // namespace game
