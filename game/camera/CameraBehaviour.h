#pragma once
// Touch look: a moving touch (a mouse drag is a touch too) turns the control rig towards the accumulated
// yaw and tilts the three cannons by the accumulated pitch, held within -10 to 20 degrees. With one finger
// on the screen while the movement stick is dragged, nothing turns; with several, the finger that is not on
// the stick looks. A gamepad's right stick looks as a steady drag does.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/vec.h"

namespace rexo {
class Transform;
}

namespace game {

class Controller;

class CameraBehaviour : public rexo::Behaviour {
  public:
    static constexpr float TouchFactor = 0.75f;
    static constexpr float StickPixelsPerSecond = 400;  // the drag a fully pushed right stick stands for

    rexo::Ref<Controller> controller;  // the control rig; its object turns
    float x = 0, y = 0;                // accumulated yaw and pitch
    float distance = 3;
    float xSpeed = 120, ySpeed = 120;
    float yMinLimit = -10, yMaxLimit = 20;
    int fingeridvalue = -1;  // the look touch

    static float ClampAngle(float angle, float min, float max);
    // One look step with the movement (dx, dy) in pixels and the factor k.
    void LookStep(rexo::Vec2 movement, float k);

  protected:
    void OnEnable() override { FollowRig(); }
    void Update() override;

  private:
    // The accumulated yaw starts from where the rig faces, so that a look never swings it back to an old
    // heading it has turned away from by other means (the keys, the stick).
    void FollowRig();
    // The moving touch that looks this frame, if any.
    bool LookMovement(rexo::Vec2& movement) const;
};

}  // namespace game
