#pragma once
// AdMob client of our own: the app-wide set-up, and ad objects that load themselves, report whether they are
// loaded, show and raise their events. Events are the public handlers below; assign them before loading.
// Handlers are copied when an event is raised, so an event raised before destroy() still arrives.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdk/ads/ad_service.h"

namespace rexo::ads::admob {

struct RequestConfiguration {
    enum class ChildDirected { Unspecified, Yes, No };
    ChildDirected childDirectedTreatment = ChildDirected::Unspecified;
    std::vector<std::string> testDeviceIds;
};
struct AdRequest {};  // an empty request
struct AdError {
    int code = 0;
    std::string message;
};
struct Reward {
    std::string type;
    double amount = 0;
};
struct InitStatus {
    bool ready = true;
};

// "ca-app-pub-" + 16 digits + "/" + 10 digits.
bool IsAdUnitId(const std::string& id);
// The marker AdMob gives the simulator among the test device ids.
inline constexpr const char* kSimulatorId = "SIMULATOR";

class MobileAds {
  public:
    explicit MobileAds(AdService& service);
    ~MobileAds();
    MobileAds(const MobileAds&) = delete;
    MobileAds& operator=(const MobileAds&) = delete;

    void SetRequestConfiguration(RequestConfiguration config);
    const RequestConfiguration& requestConfiguration() const { return config_; }
    void Initialize(std::function<void(const InitStatus&)> onComplete);
    bool initialised() const { return initialised_; }

  private:
    AdService& service_;
    int channel_;
    RequestConfiguration config_;
    bool initialised_ = false;
};

// What the interstitial and the rewarded object share: one load at a time, loaded until shown.
class FullScreenAd {
  public:
    std::function<void()> OnAdLoaded;
    std::function<void(const AdError&)> OnAdFailedToLoad;
    std::function<void()> OnAdOpening;
    std::function<void()> OnAdClosed;

    virtual ~FullScreenAd();
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const { return state_ == State::Loaded; }
    void Show();
    // Releases the ad: no further event, and a pending load is dropped.
    void Destroy();
    const std::string& adUnitId() const { return adUnitId_; }

  protected:
    FullScreenAd(AdService& service, std::string adUnitId, Format format);
    // Raises the events of a show that could not start.
    virtual void raiseShowFailure(const AdError&) {}
    // Raises the closing events once the viewer is done.
    virtual void raiseClosing(bool completed);
    template <class F, class... A>
    void raise(const F& handler, A... args) {
        if (handler) service_.raise([handler, args...] { handler(args...); });
    }

    AdService& service_;

  private:
    enum class State { Idle, Loading, Loaded, Showing, Destroyed };

    std::string adUnitId_;
    Format format_;
    int channel_;
    State state_ = State::Idle;
};

class InterstitialAd : public FullScreenAd {
  public:
    InterstitialAd(AdService& service, std::string adUnitId)
        : FullScreenAd(service, std::move(adUnitId), Format::Interstitial) {}
};

class RewardedAd : public FullScreenAd {
  public:
    std::function<void(const AdError&)> OnAdFailedToShow;
    std::function<void(const Reward&)> OnUserEarnedReward;

    RewardedAd(AdService& service, std::string adUnitId)
        : FullScreenAd(service, std::move(adUnitId), Format::Rewarded) {}

  protected:
    void raiseShowFailure(const AdError& e) override { raise(OnAdFailedToShow, e); }
    void raiseClosing(bool completed) override;
};

}  // namespace rexo::ads::admob
