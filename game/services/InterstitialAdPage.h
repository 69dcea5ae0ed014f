#pragma once
// The interstitial a player sees: one of our own levels, its map and a title, over the whole screen. The
// close button appears after a short moment; until then a small countdown stands in its place.
#include "game/services/AdPage.h"

namespace rexo {
class Image;
}

namespace game {

class InterstitialAdPage : public AdPage {
  public:
    static constexpr float ClosableAfter = 2.5f;

    rexo::Ref<rexo::Image> Picture;
    rexo::Ref<rexo::Text> TitleTxt;
    rexo::Ref<rexo::Text> TaglineTxt;
    rexo::Ref<rexo::GameObject> CloseBtn;
    rexo::Ref<rexo::Text> CloseCountTxt;

    bool Closable() const override { return Elapsed() >= ClosableAfter; }
    bool Completed() const override { return Closable(); }
    // The level shown by the last interstitial.
    int ShownLevel() const { return level_; }

  protected:
    void Begin(const rexo::ads::Showing& showing) override;
    void Tick() override;

  private:
    int shown_ = 0;
    int level_ = 0;
};

}  // namespace game
