#pragma once
// The level's fire control: held while the fire button is pressed, or on the desktop while F, Left Ctrl or
// the right mouse button is held, or a gamepad's right trigger is past half. Engaging it starts the
// dinosaur's fire loop, letting go stops it.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rexo {
class Button;
}

namespace game {

class FireControl : public rexo::Behaviour {
  public:
    static constexpr int kRightMouseButton = 1;
    static constexpr float kTriggerHalf = 0.5f;

    rexo::Ref<rexo::Button> FireBtn;

    bool held() const { return held_; }

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    bool engaged() const;
    bool held_ = false;
};

}  // namespace game
