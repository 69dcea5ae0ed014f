#pragma once
// The bot's eyes on the ad pages: it watches each ad as a player who wants the reward would, and closes it by
// its buttons: an interstitial once its close button is there, a rewarded video once it offers to collect
// the reward. Lives across scene changes.
#include "engine/core/behaviour.h"

namespace game {

class AdWatcher : public rexo::Behaviour {
  public:
    int InterstitialsClosed() const { return interstitials_; }
    int VideosWatched() const { return videos_; }

  protected:
    void Awake() override;
    void Update() override;

  private:
    int interstitials_ = 0;
    int videos_ = 0;
};

}  // namespace game
