#pragma once
// The dinosaur page's vertical drag scroller: the level scrollers' scheme on the world y axis with a glide
// of 0.9, and a scroll thumb that follows the drag. Maxlimit is the highest y the dragged object may rest
// at and Minlimit the lowest.
#include "game/menu/DragScroller.h"

namespace game {

class Upgrade_Scroll : public DragScroller {
  public:
    static rexo::Ref<Upgrade_Scroll> myScript;

    rexo::Ref<rexo::GameObject> ScrollerObj;  // the scroll thumb
    bool Is_UpgradePage = false;              // the switch

    Upgrade_Scroll() : DragScroller(Axis::Y, 0.9f) {}

  protected:
    void Awake() override { myScript = this; }
    bool switchedOn() const override { return Is_UpgradePage; }
    void holdWithinLimits() override;
};

}  // namespace game
