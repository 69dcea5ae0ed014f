#pragma once
// The one-time switch to full screen: on the first start ("EnableFullScreen" missing or 0) the window leaves
// full screen and enters it a second later, and the switch is stored; later starts leave the window alone.
#include "engine/core/behaviour.h"

namespace game {

class FullScreenController : public rexo::Behaviour {
  public:
    static constexpr const char* Key = "EnableFullScreen";

    void ShowFullScreen();

  protected:
    void Awake() override;
};

}  // namespace game
