/*
 * Simulates AdMob's start-up and its full-screen ads on top of the ad service. An ad goes from
 * idle through loading and loaded to showing and back to idle, so one load serves at most one
 * show, and a destroyed ad stays destroyed. LoadAd() and Show() start the steps; their delayed
 * results run as work on the object's channel, which sets the state first and then raises the
 * public handlers as events.
 */
#include "engine/sdk/ads/admob.h"

#include <cctype>

#include "engine/platform/log.h"

namespace rexo::ads::admob {

namespace {
constexpr int kInvalidRequest = 1;
constexpr int kNoFill = 3;
constexpr float kInitSeconds = 0.1f;

bool digits(const std::string& s, size_t from, size_t count) {
    // Checked before the loop so that it cannot read past the end.
    if (s.size() < from + count) return false;
    for (size_t i = from; i < from + count; ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    return true;
}
}  // namespace

bool IsAdUnitId(const std::string& id) {
    static const std::string prefix = "ca-app-pub-";
    size_t n = prefix.size();
    // The length test comes first and keeps the later indexes in range: 11 + 16 + 1 + 10 = 38
    // characters, with the slash at index 27.
    return id.size() == n + 16 + 1 + 10 && id.compare(0, n, prefix) == 0 && digits(id, n, 16) &&
           id[n + 16] == '/' && digits(id, n + 17, 10);
}

MobileAds::MobileAds(AdService& service) : service_(service), channel_(service.openChannel()) {}

MobileAds::~MobileAds() {
    // Drops waiting work, which holds a pointer to this object.
    service_.closeChannel(channel_);
}

void MobileAds::SetRequestConfiguration(RequestConfiguration config) {
    config_ = std::move(config);
    log::info("admob",
              "request configuration: " + std::to_string(config_.testDeviceIds.size()) + " test devices");
}

void MobileAds::Initialize(std::function<void(const InitStatus&)> onComplete) {
    service_.schedule(channel_, kInitSeconds, [this, onComplete = std::move(onComplete)] {
        // Set before the callback is raised, so initialised() is already true when onComplete runs
        // in a later frame.
        initialised_ = true;
        if (onComplete) service_.raise([onComplete] { onComplete(InitStatus{}); });
    });
}

FullScreenAd::FullScreenAd(AdService& service, std::string adUnitId, Format format)
    : service_(service), adUnitId_(std::move(adUnitId)), format_(format), channel_(service.openChannel()) {}

FullScreenAd::~FullScreenAd() {
    service_.closeChannel(channel_);
}

void FullScreenAd::LoadAd(const AdRequest&) {
    // A loaded ad may be loaded again; it then counts as not loaded until the new result is in.
    if (state_ == State::Destroyed || state_ == State::Loading || state_ == State::Showing) return;
    state_ = State::Loading;
    log::info("admob", std::string("load ") + formatName(format_) + " " + log::masked(adUnitId_));
    bool valid = IsAdUnitId(adUnitId_);
    // A malformed id stops before fills(), so it records no request and draws no random number.
    // Its failure still arrives after the usual load time.
    bool filled = valid && service_.fills(Network::Admob, format_);
    service_.schedule(channel_, service_.rules(Network::Admob).loadSeconds, [this, valid, filled] {
        if (filled) {
            state_ = State::Loaded;
            raise(OnAdLoaded);
            return;
        }
        state_ = State::Idle;
        raise(OnAdFailedToLoad,
              valid ? AdError{kNoFill, "No fill."} : AdError{kInvalidRequest, "Invalid ad unit id."});
    });
}

void FullScreenAd::Show() {
    if (state_ != State::Loaded) {
        log::warn("admob", std::string("show of a ") + formatName(format_) + " that is not loaded");
        return;
    }
    // A shown ad is used up, whether or not it made it to the screen.
    if (service_.onScreen() || service_.showFails(Network::Admob)) {
        // If another ad was on screen, showFails() was not called and no random number was drawn.
        state_ = State::Idle;
        // Rewarded ads turn this into OnAdFailedToShow; the base version does nothing, so an
        // interstitial raises no event here.
        raiseShowFailure({kInvalidRequest, "The ad could not be shown."});
        return;
    }
    state_ = State::Showing;
    raise(OnAdOpening);
    // The result can be ignored: present() refuses only while an ad is on screen, which was ruled
    // out above.
    service_.present(channel_, {Network::Admob, format_}, [this](bool completed) {
        state_ = State::Idle;
        raiseClosing(completed);
    });
}

void FullScreenAd::raiseClosing(bool) {
    raise(OnAdClosed);
}

void FullScreenAd::Destroy() {
    state_ = State::Destroyed;
    // Drops a pending load or viewer answer. The destructor closes the channel again, which does
    // no harm.
    service_.closeChannel(channel_);
}

// Events are delivered in the order raised, so the setting decides whether the reward comes before
// or after the close. A video that was not completed raises the close alone.
void RewardedAd::raiseClosing(bool completed) {
    Reward reward{"Reward", 1};
    if (!completed) {
        raise(OnAdClosed);
    } else if (service_.rules(Network::Admob).closedBeforeEarned) {
        raise(OnAdClosed);
        raise(OnUserEarnedReward, reward);
    } else {
        raise(OnUserEarnedReward, reward);
        raise(OnAdClosed);
    }
}

}  // namespace rexo::ads::admob
