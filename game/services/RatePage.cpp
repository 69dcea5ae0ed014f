/*
 * Runs the rating popup and tells subscribers when the player has rated. Awake publishes an opener
 * to the ad manager hooks and hides the page; Open resets it, StarClick chooses which button to
 * offer, and either button stores the flag, raises the event and closes.
 */
#include "game/services/RatePage.h"

#include "engine/core/game_object.h"
#include "engine/platform/url_opener.h"
#include "engine/store/kv_store.h"
#include "engine/tween/tweens.h"
#include "game/services/AdManagerHooks.h"
#include "game/services/ServiceKeys.h"
#include "game/services/ServiceLinks.h"

namespace game {

rexo::Ref<RatePage> RatePage::instance;
RatePage::RateSuccessEvent RatePage::RateSuccessCallBack;

// Tokens count up from 1 and are not reused, so an old token cannot remove a later subscriber.
int RatePage::RateSuccessEvent::Subscribe(RateSuccessCheck fn) {
    subscribers_[next_] = std::move(fn);
    return next_++;
}
void RatePage::RateSuccessEvent::Unsubscribe(int token) {
    subscribers_.erase(token);
}
void RatePage::RateSuccessEvent::Raise() const {
    // Because the copy is walked, a subscriber removed during the round is still called in it.
    auto copy = subscribers_;  // a subscriber may unsubscribe while it runs
    for (const auto& [token, fn] : copy)
        if (fn) fn();
}

void SlideInPanel(rexo::GameObject& panel) {
    // A slide still running from an earlier opening would go on moving the panel, so it is
    // cancelled before the position is reset.
    rexo::tween::cancel(panel);
    panel.transform().setLocalPosition({0, 0, 0});
    rexo::tween::moveLocalFrom(panel, {0, 1000, 0}, 0.4f).setEase(rexo::Ease::Spring);
}

void RatePage::Awake() {
    instance = this;
    rexo::Ref<RatePage> self(this);
    AdManagerHooks::PublishPopup(AdPopup::RatePage, self, [self] {
        if (self) self->Open();
    });
    gameObject().setActive(false);
}

void RatePage::Open() {
    gameObject().setActive(true);
    for (const auto& star : FillStars)
        if (star) star->setActive(false);
    if (RateBtn) RateBtn->setActive(false);
    if (ThankYouBtn) ThankYouBtn->setActive(false);
    if (PopUp) SlideInPanel(*PopUp);
}

void RatePage::StarClick(int StarCount) {
    if (RateBtn) RateBtn->setActive(false);
    if (ThankYouBtn) ThankYouBtn->setActive(false);
    for (int i = 0; i < StarCount && i < static_cast<int>(FillStars.size()); ++i)
        if (const auto& star = FillStars[static_cast<size_t>(i)]) star->setActive(true);
    // With StoreStars at 4, a count of 3 shows ThankYouBtn and a count of 4 shows RateBtn. Both
    // were hidden above, so changing the choice never leaves the two visible together.
    const auto& shown = StarCount >= StoreStars ? RateBtn : ThankYouBtn;
    if (shown) shown->setActive(true);
}

void RatePage::RateClick() {
    // Written before the event is raised, so a subscriber that reads the flag already finds
    // "true".
    rexo::Prefs::SetString(ServiceKeys::IsRated, "true");
    rexo::url::open(links::StoreDetails());
    if (RateSuccessCallBack.HasSubscribers()) RateSuccessCallBack.Raise();
    Close();
}

void RatePage::ThankYouClick() {
    rexo::Prefs::SetString(ServiceKeys::IsRated, "true");
    if (RateSuccessCallBack.HasSubscribers()) RateSuccessCallBack.Raise();
    Close();
}

void RatePage::Close() {
    gameObject().setActive(false);
}

}  // namespace game
