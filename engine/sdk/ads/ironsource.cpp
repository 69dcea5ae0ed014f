/*
 * Runs two ad units with different habits: interstitials load on request, while rewarded videos
 * load by themselves from init() on, in a chain that continues after shows and failures until the
 * channel closes. A unit needs init() first; without it interstitial calls raise failures and no
 * rewarded video becomes available. Delayed results arrive as work on this client's channel, which
 * updates the unit's state and raises the matching handlers as events.
 */
#include "engine/sdk/ads/ironsource.h"

#include "engine/platform/log.h"

namespace rexo::ads::ironsource {

namespace {
constexpr int kNotInitialised = 508;
constexpr int kNoFill = 509;
constexpr int kShowFailed = 520;
constexpr int kNotReady = 524;
}  // namespace

IronSource::IronSource(AdService& service) : service_(service), channel_(service.openChannel()) {}

IronSource::~IronSource() {
    service_.closeChannel(channel_);
}

void IronSource::init(const std::string& appKey, AdUnit unit) {
    if (appKey.empty()) {
        log::warn("ironsource", "init without an application key");
        return;
    }
    // Both units share one key, so a later init() replaces it for both.
    appKey_ = appKey;
    log::info("ironsource", std::string("init ") +
                                (unit == AdUnit::Interstitial ? "interstitial" : "rewarded video") +
                                " with key " + log::masked(appKey));
    if (unit == AdUnit::Interstitial) {
        interstitialUnit_ = true;
    } else if (!rewardedUnit_) {
        // The flag keeps a repeated init() from starting a second chain of loads beside the first.
        rewardedUnit_ = true;
        loadRewardedVideo();
    }
}

void IronSource::loadInterstitial() {
    if (!interstitialUnit_) {
        raise(events.onInterstitialAdLoadFailed, Error{kNotInitialised, "interstitial unit not initialised"});
        return;
    }
    // A call while an interstitial is loading or ready does nothing and raises no event.
    if (interstitial_ != State::Idle) return;
    interstitial_ = State::Loading;
    // Outcome and delay are settled now, so changing the rules later does not affect a load under
    // way.
    bool filled = service_.fills(Network::IronSource, Format::Interstitial);
    service_.schedule(channel_, service_.rules(Network::IronSource).loadSeconds, [this, filled] {
        interstitial_ = filled ? State::Ready : State::Idle;
        if (filled)
            raise(events.onInterstitialAdReady);
        else
            raise(events.onInterstitialAdLoadFailed, Error{kNoFill, "no fill"});
    });
}

void IronSource::showInterstitial() {
    // Refused here, a ready interstitial stays ready for another try.
    if (interstitial_ != State::Ready || service_.onScreen()) {
        raise(events.onInterstitialAdShowFailed, Error{kNotReady, "no interstitial ready"});
        return;
    }
    // Used up before the failure draw, so an ad that does not play is lost too. Being idle
    // already, the unit can load the next one while this one is on screen.
    interstitial_ = State::Idle;
    if (service_.showFails(Network::IronSource)) {
        raise(events.onInterstitialAdShowFailed, Error{kShowFailed, "the interstitial did not play"});
        return;
    }
    raise(events.onInterstitialAdOpened);
    raise(events.onInterstitialAdShowSucceeded);
    service_.present(channel_, {Network::IronSource, Format::Interstitial},
                     [this](bool) { raise(events.onInterstitialAdClosed); });
}

void IronSource::loadRewardedVideo() {
    // Set directly, without an availability event: no caller gets here with the state still Ready.
    rewarded_ = State::Loading;
    bool filled = service_.fills(Network::IronSource, Format::Rewarded);
    const NetworkRules& rules = service_.rules(Network::IronSource);
    // A miss raises no failure event; it just waits out the load and the retry time together. With
    // the defaults that is 0.5 + 5 = 5.5 seconds until the next draw.
    float delay = filled ? rules.loadSeconds : rules.loadSeconds + rules.retrySeconds;
    service_.schedule(channel_, delay, [this, filled] {
        if (filled)
            setRewarded(State::Ready);
        else
            loadRewardedVideo();
    });
}

void IronSource::setRewarded(State s) {
    bool was = rewarded_ == State::Ready;
    rewarded_ = s;
    // Raises only when readiness changes: Loading to Ready reports true, Ready to Showing reports
    // false.
    if (was != (s == State::Ready)) raise(events.onRewardedVideoAvailabilityChanged, s == State::Ready);
}

void IronSource::showRewardedVideo() {
    if (rewarded_ != State::Ready || service_.onScreen()) {
        raise(events.onRewardedVideoAdShowFailed, Error{kNotReady, "no rewarded video available"});
        return;
    }
    if (service_.showFails(Network::IronSource)) {
        raise(events.onRewardedVideoAdShowFailed, Error{kShowFailed, "the video did not play"});
        // Reports the video as unavailable before the reload sets the state to Loading; the other
        // way round, the change would be missed.
        setRewarded(State::Idle);
        loadRewardedVideo();
        return;
    }
    setRewarded(State::Showing);
    raise(events.onRewardedVideoAdOpened);
    raise(events.onRewardedVideoAdStarted);
    service_.present(channel_, {Network::IronSource, Format::Rewarded}, [this](bool completed) {
        // A video closed early raises neither the ended nor the rewarded event, just the close.
        if (completed) {
            raise(events.onRewardedVideoAdEnded);
            raise(events.onRewardedVideoAdRewarded, Placement{});
        }
        raise(events.onRewardedVideoAdClosed);
        // Keeps the chain of loads going; without this call no further video would become
        // available after a show.
        loadRewardedVideo();
    });
}

void IronSource::onApplicationPause(bool paused) {
    // Just recorded for paused(); loads go on regardless.
    paused_ = paused;
    log::info("ironsource", paused ? "application paused" : "application resumed");
}

void IronSource::validateIntegration() const {
    // Changes nothing and works before init() too, when the key reads (none) and both units are
    // off.
    log::info("ironsource", "integration: key " +
                                (appKey_.empty() ? std::string("(none)") : log::masked(appKey_)) +
                                ", interstitial unit " + (interstitialUnit_ ? "on" : "off") +
                                ", rewarded video unit " + (rewardedUnit_ ? "on" : "off") +
                                ", network state tracking " + (trackNetworkState_ ? "on" : "off"));
}

}  // namespace rexo::ads::ironsource
