#pragma once
// What the interstitial and the rewarded-video page share: a full-screen page over everything that pauses
// the game while it is up (time scale 0, the previous scale restored when it closes), counts in real time,
// and closes by its buttons (mouse, touch, focus), by the back key (Escape, the pad's Back or East button)
// while it may close, and by Return, Space or the pad's South button once the ad is complete. Closing tells
// the ad service whether the ad was watched to the end.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/sdk/ads/ad_service.h"

namespace rexo {
class GameObject;
class Text;
}  // namespace rexo

namespace game {

class AdPage : public rexo::Behaviour {
  public:
    rexo::Ref<rexo::Text> SponsorTxt;  // "Ad · <network>"

    void Open(const rexo::ads::Showing& showing, rexo::ads::ViewDone done);
    bool IsOpen() const { return done_ != nullptr; }
    // Closes the page; the ad counts as watched when the page says so at this moment.
    void Close();
    // Whether the page may be closed now, and whether closing now keeps the reward.
    virtual bool Closable() const = 0;
    virtual bool Completed() const = 0;
    // Seconds the page has been up, in real time.
    float Elapsed() const { return elapsed_; }

  protected:
    virtual void Begin(const rexo::ads::Showing& showing) = 0;
    virtual void Tick() = 0;
    void Update() override;

  private:
    rexo::ads::ViewDone done_;
    float elapsed_ = 0;
    float savedTimeScale_ = 1;
};

}  // namespace game
