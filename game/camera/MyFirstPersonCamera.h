#pragma once
// Turns a pivot from the on-screen camera stick (and a gamepad's right stick): "CameraX" turns it about its
// own up axis, "CameraY" tilts it about its own right axis.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rexo {
class Transform;
}

namespace game {

class MyFirstPersonCamera : public rexo::Behaviour {
  public:
    rexo::Ref<rexo::Transform> OriginTransform;
    float RotationSpeed = 15;

  protected:
    void Update() override;
};

}  // namespace game
