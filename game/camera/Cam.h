#pragma once
// Follow rigs. Cam keeps the offset to its target taken at creation and eases towards it (half the way per
// second). SmooothCamera stands over its target (the object named "CamLookAt" when it has none) at a fixed
// height, after every other per-frame step.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/vec.h"

namespace rexo {
class Transform;
}

namespace game {

class Cam : public rexo::Behaviour {
  public:
    rexo::Ref<rexo::Transform> target;
    rexo::Vec3 pos;  // the offset to the target, kept from creation

  protected:
    void Start() override;
    void Update() override;
};

class SmooothCamera : public rexo::Behaviour {
  public:
    rexo::Ref<rexo::Transform> target;
    float Myheight = 2;

  protected:
    void LateUpdate() override;
};

}  // namespace game
