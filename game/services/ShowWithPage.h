#pragma once
// On a page: every time the page becomes active, so does the panel, even when the panel hid itself the time
// before (the more-games panel hides itself when it has no picture to show).
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace game {

class ShowWithPage : public rexo::Behaviour {
  public:
    rexo::Ref<rexo::GameObject> Panel;

  protected:
    void OnEnable() override {
        if (Panel) Panel->setActive(true);
    }
};

}  // namespace game
