#pragma once
// IronSource client of our own: initialised per ad unit with the application key, it answers readiness of its
// interstitial and availability of its rewarded video on request. It loads rewarded videos by itself once
// that unit is initialised (again after each show, and after a failure). Events are the handlers of `events`.
#include <functional>
#include <string>

#include "engine/sdk/ads/ad_service.h"

namespace rexo::ads::ironsource {

enum class AdUnit { RewardedVideo, Interstitial };

struct Error {
    int code = 0;
    std::string description;
};
struct Placement {
    std::string name = "DefaultRewardedVideo";
    std::string rewardName = "Reward";
    int rewardAmount = 1;
};

struct Events {
    std::function<void()> onInterstitialAdReady;
    std::function<void(const Error&)> onInterstitialAdLoadFailed;
    std::function<void()> onInterstitialAdShowSucceeded;
    std::function<void(const Error&)> onInterstitialAdShowFailed;
    std::function<void()> onInterstitialAdClicked;
    std::function<void()> onInterstitialAdOpened;
    std::function<void()> onInterstitialAdClosed;

    std::function<void()> onRewardedVideoAdOpened;
    std::function<void()> onRewardedVideoAdClosed;
    std::function<void(bool available)> onRewardedVideoAvailabilityChanged;
    std::function<void()> onRewardedVideoAdStarted;
    std::function<void()> onRewardedVideoAdEnded;
    std::function<void(const Placement&)> onRewardedVideoAdRewarded;
    std::function<void(const Error&)> onRewardedVideoAdShowFailed;
    std::function<void(const Placement&)> onRewardedVideoAdClicked;
};

class IronSource {
  public:
    Events events;

    explicit IronSource(AdService& service);
    ~IronSource();
    IronSource(const IronSource&) = delete;
    IronSource& operator=(const IronSource&) = delete;

    // An empty key initialises nothing.
    void init(const std::string& appKey, AdUnit unit);
    void shouldTrackNetworkState(bool on) { trackNetworkState_ = on; }
    void loadInterstitial();
    bool isInterstitialReady() const { return interstitial_ == State::Ready; }
    void showInterstitial();
    bool isRewardedVideoAvailable() const { return rewarded_ == State::Ready; }
    void showRewardedVideo();
    void onApplicationPause(bool paused);
    bool paused() const { return paused_; }
    // Logs what is initialised and with which key (masked).
    void validateIntegration() const;

  private:
    enum class State { Idle, Loading, Ready, Showing };
    void loadRewardedVideo();
    void setRewarded(State s);
    template <class F, class... A>
    void raise(const F& handler, A... args) {
        if (handler) service_.raise([handler, args...] { handler(args...); });
    }

    AdService& service_;
    int channel_;
    std::string appKey_;
    bool interstitialUnit_ = false, rewardedUnit_ = false;
    bool trackNetworkState_ = false, paused_ = false;
    State interstitial_ = State::Idle, rewarded_ = State::Idle;
};

}  // namespace rexo::ads::ironsource
