#pragma once
// The level list's horizontal drag scrollers (the second is a twin with its own switch). Maxlimit is the
// lowest x the dragged object may rest at and Minlimit the highest; both are in its parent's space, so the
// list keeps them at any window shape.
#include "game/menu/DragScroller.h"

namespace game {

class LevelScrollBase : public DragScroller {
  protected:
    LevelScrollBase() : DragScroller(Axis::X, 0.75f) {}
    void holdWithinLimits() override;
};

class LevelScroll : public LevelScrollBase {
  public:
    static rexo::Ref<LevelScroll> myScript;
    bool Is_LevelSel = false;  // the switch

  protected:
    void Awake() override { myScript = this; }
    bool switchedOn() const override { return Is_LevelSel; }
};

class LevelScroll2 : public LevelScrollBase {
  public:
    static rexo::Ref<LevelScroll2> myScript;
    bool Is_LevelSel2 = false;  // the switch

  protected:
    void Awake() override { myScript = this; }
    bool switchedOn() const override { return Is_LevelSel2; }
};

}  // namespace game
