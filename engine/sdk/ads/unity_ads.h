#pragma once
// Unity Ads client of our own: initialise once with the game id, then load and show placements, each call
// with a listener whose events name the placement. Loads report only through the listener.
#include <functional>
#include <set>
#include <string>

#include "engine/sdk/ads/ad_service.h"

namespace rexo::ads::unity {

enum class LoadError { InitializeFailed, InvalidArgument, NoFill };
enum class ShowError { NotInitialized, NotReady, AlreadyShowing, VideoPlayerError };
enum class CompletionState { Completed, Skipped };

struct LoadListener {
    std::function<void(const std::string& placementId)> OnUnityAdsAdLoaded;
    std::function<void(const std::string& placementId, LoadError, const std::string& message)>
        OnUnityAdsFailedToLoad;
};

struct ShowListener {
    std::function<void(const std::string& placementId, ShowError, const std::string& message)>
        OnUnityAdsShowFailure;
    std::function<void(const std::string& placementId)> OnUnityAdsShowStart;
    std::function<void(const std::string& placementId)> OnUnityAdsShowClick;
    std::function<void(const std::string& placementId, CompletionState)> OnUnityAdsShowComplete;
};

class UnityAds {
  public:
    explicit UnityAds(AdService& service);
    ~UnityAds();
    UnityAds(const UnityAds&) = delete;
    UnityAds& operator=(const UnityAds&) = delete;

    // An empty game id leaves the client uninitialised: its loads and shows fail.
    void Initialize(const std::string& gameId, bool testMode, bool enablePerPlacementLoad);
    bool IsInitialized() const { return initialised_; }
    void Load(const std::string& placementId, LoadListener listener);
    void Show(const std::string& placementId, ShowListener listener);
    bool IsLoaded(const std::string& placementId) const { return loaded_.count(placementId) > 0; }

  private:
    AdService& service_;
    int channel_;
    bool initialised_ = false;
    bool testMode_ = false;
    std::set<std::string> loading_, loaded_;
};

}  // namespace rexo::ads::unity
