#pragma once
// Puts the ads of the local ad service on screen: interstitials on the interstitial page, rewarded videos on
// the rewarded-video page. Installed as the service's presenter while it lives.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/sdk/ads/ad_service.h"

namespace game {

class InterstitialAdPage;
class RewardedVideoPage;
class AdPage;

class AdScreen : public rexo::Behaviour {
  public:
    static rexo::Ref<AdScreen> Instance;

    rexo::Ref<InterstitialAdPage> Interstitial;
    rexo::Ref<RewardedVideoPage> Rewarded;

    // The page that is up, or null.
    AdPage* OpenPage() const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void Present(const rexo::ads::Showing& showing, rexo::ads::ViewDone done);
};

}  // namespace game
