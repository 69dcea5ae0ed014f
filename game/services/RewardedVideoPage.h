#pragma once
// The rewarded video a player sees: a short animated clip (a dinosaur stomping through a skyline) with a
// visible countdown and a progress bar. The close button is there from the start; closing before the end
// forfeits the reward. At the end the page offers to collect it.
#include <vector>

#include "game/services/AdPage.h"

namespace rexo {
class Image;
class UiRect;
}  // namespace rexo

namespace game {

class RewardedVideoPage : public AdPage {
  public:
    static constexpr float Duration = 5.0f;
    static constexpr float ClipSpeed = 260.0f;   // canvas units per second the skyline moves
    static constexpr float ClipWidth = 1600.0f;  // the skyline's length before it repeats

    rexo::Ref<rexo::Text> CountdownTxt;
    rexo::Ref<rexo::Image> ProgressBar;
    rexo::Ref<rexo::GameObject> CollectBtn;  // shown at the end
    rexo::Ref<rexo::UiRect> Dino;            // the clip's dinosaur
    rexo::Ref<rexo::UiRect> FrontLeg, BackLeg;
    struct Building {
        rexo::Ref<rexo::UiRect> rect;
        float x = 0, height = 0;  // start position on the skyline and standing height
    };
    std::vector<Building> Buildings;

    bool Closable() const override { return true; }
    bool Completed() const override { return Elapsed() >= Duration; }

  protected:
    void Begin(const rexo::ads::Showing& showing) override;
    void Tick() override;

  private:
    void AnimateClip(float t);
};

}  // namespace game
