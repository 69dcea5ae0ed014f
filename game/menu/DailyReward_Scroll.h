#pragma once
// The daily gift page's horizontal drag scroller: the level scrollers' scheme on the x axis with a glide of
// 0.75, and a thumb that runs against the drag. Maxlimit is the lowest x the dragged object may rest at and
// Minlimit the highest. The thumb's x is measured along its track as a share of the track's width
// (`TrackWidth`), so it rests between 0.36 and 0.59.
#include "game/menu/DragScroller.h"

namespace game {

class DailyReward_Scroll : public DragScroller {
  public:
    static rexo::Ref<DailyReward_Scroll> myScript;

    rexo::Ref<rexo::GameObject> ScrollerObj;  // the thumb
    float TrackWidth = 1;                     // canvas units of the thumb's track
    bool Is_DailRewardPage = false;           // the switch: on while the daily gift page shows

    DailyReward_Scroll() : DragScroller(Axis::X, 0.75f) {}

  protected:
    void Awake() override { myScript = this; }
    bool switchedOn() const override { return Is_DailRewardPage; }
    void holdWithinLimits() override;
};

}  // namespace game
