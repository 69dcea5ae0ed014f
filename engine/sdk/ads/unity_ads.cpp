/*
 * Loads and shows Unity Ads placements by id, with one set for ids being loaded and one for ids
 * ready to show. Load() takes an id through both sets and Show() removes it, so a load serves at
 * most one show. Both fail until Initialize() has been given a game id. Outcomes go to the
 * listener passed with the call, as queued events, so no listener runs inside Load() or Show().
 */
#include "engine/sdk/ads/unity_ads.h"

#include "engine/platform/log.h"

namespace rexo::ads::unity {

namespace {
template <class F, class... A>
void raiseTo(AdService& service, const F& handler, A... args) {
    // Handler and arguments are copied into the event, so the caller's listener may be gone by the
    // time it runs. An unset handler queues nothing.
    if (handler) service.raise([handler, args...] { handler(args...); });
}

// Rewarded placements are the ones a player must watch to the end; any other placement is an interstitial.
Format formatOf(const std::string& placementId) {
    // The match is case-sensitive: "levelRewarded" is rewarded, "rewardedLevel" an interstitial.
    return placementId.find("Rewarded") != std::string::npos ? Format::Rewarded : Format::Interstitial;
}
}  // namespace

UnityAds::UnityAds(AdService& service) : service_(service), channel_(service.openChannel()) {}

UnityAds::~UnityAds() {
    service_.closeChannel(channel_);
}

void UnityAds::Initialize(const std::string& gameId, bool testMode, bool enablePerPlacementLoad) {
    testMode_ = testMode;
    // Takes effect at once. An empty game id also undoes an earlier initialisation.
    initialised_ = !gameId.empty();
    log::info("unityads", "initialise game " + log::masked(gameId) + (testMode ? " (test mode)" : "") +
                              (enablePerPlacementLoad ? ", loading per placement" : ""));
}

void UnityAds::Load(const std::string& placementId, LoadListener listener) {
    // Refers to listener in place, so it must not be used after the listener is moved into the
    // scheduled work below.
    auto fail = [&](LoadError e, const char* message) {
        raiseTo(service_, listener.OnUnityAdsFailedToLoad, placementId, e, std::string(message));
    };
    if (!initialised_) return fail(LoadError::InitializeFailed, "Unity Ads is not initialised");
    if (placementId.empty()) return fail(LoadError::InvalidArgument, "no placement id");
    // A placement that is already loaded is confirmed without a new request or random draw.
    if (loaded_.count(placementId)) {
        raiseTo(service_, listener.OnUnityAdsAdLoaded, placementId);
        return;
    }
    // insert() reports false for an id already loading; this call's listener is then not kept.
    if (!loading_.insert(placementId).second) return;  // the load under way answers
    bool filled = service_.fills(Network::UnityAds, formatOf(placementId));
    service_.schedule(channel_, service_.rules(Network::UnityAds).loadSeconds,
                      [this, placementId, filled, listener = std::move(listener)] {
                          // Removed whatever the outcome, or a placement that got no fill could
                          // never be loaded again.
                          loading_.erase(placementId);
                          if (filled) {
                              // Stored before the event goes out, so a handler can call Show()
                              // straight away.
                              loaded_.insert(placementId);
                              raiseTo(service_, listener.OnUnityAdsAdLoaded, placementId);
                          } else {
                              raiseTo(service_, listener.OnUnityAdsFailedToLoad, placementId,
                                      LoadError::NoFill, std::string("no fill for placement"));
                          }
                      });
}

void UnityAds::Show(const std::string& placementId, ShowListener listener) {
    auto fail = [&](ShowError e, const char* message) {
        raiseTo(service_, listener.OnUnityAdsShowFailure, placementId, e, std::string(message));
    };
    if (!initialised_) return fail(ShowError::NotInitialized, "Unity Ads is not initialised");
    if (!loaded_.count(placementId)) return fail(ShowError::NotReady, "placement is not loaded");
    if (service_.onScreen()) return fail(ShowError::AlreadyShowing, "an ad is already showing");
    // The refusals above leave the placement loaded; from here on it is used up, even if the video
    // then fails to play.
    loaded_.erase(placementId);
    if (service_.showFails(Network::UnityAds))
        return fail(ShowError::VideoPlayerError, "the video did not play");
    raiseTo(service_, listener.OnUnityAdsShowStart, placementId);
    service_.present(channel_, {Network::UnityAds, formatOf(placementId)},
                     [this, placementId, listener = std::move(listener)](bool completed) {
                         // A skipped ad ends in this event as well, so a listener has to check the
                         // state before granting a reward.
                         raiseTo(service_, listener.OnUnityAdsShowComplete, placementId,
                                 completed ? CompletionState::Completed : CompletionState::Skipped);
                     });
}

}  // namespace rexo::ads::unity
