#pragma once
// A free-flying camera for inspecting a level on the desktop, off by default: F9 switches it on and off.
// While it flies the game stands still, the follow camera rests and the camera leaves its rig; the mouse
// with the right button held turns it, W A S D (or the arrow keys) move it, Q and E lower and raise it,
// Shift makes it fast. Switched off, the camera goes back to where it was.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"

namespace rexo {
class Transform;
}

namespace game {

class FlyCamera : public rexo::Behaviour {
  public:
    static constexpr float Speed = 30, FastFactor = 4, TurnPerPixel = 0.25f;

    rexo::Ref<rexo::Behaviour> follow;  // rests while the camera flies
    float yaw = 0, pitch = 0;

    static float ClampAngle(float angle, float min, float max);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    rexo::Ref<rexo::Transform> parent_;
    rexo::Vec3 position_;
    rexo::Quat rotation_;
    bool followWasOn_ = false;
    float timeScale_ = 1;
};

// Switches the FlyCamera of its object on and off with F9.
class FlyCameraKey : public rexo::Behaviour {
  protected:
    void Update() override;
};

}  // namespace game
