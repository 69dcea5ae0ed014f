#pragma once
// Mouse look: the mouse (or, on a touch screen, offsetX/offsetY) turns the object within limits, smoothly,
// without roll, relative to the main camera's heading taken at creation. Stands still while the game is
// paused.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/quat.h"

namespace rexo {
class Transform;
}

namespace game {

class SmoothMouseLook : public rexo::Behaviour {
  public:
    static rexo::Ref<SmoothMouseLook> mee;
    static inline float offsetX = 0, offsetY = 0;  // look input for touch screens

    bool MobileControll = false;
    float SenXMult = 1, SenYMult = 1;
    float sensitivity = 2, sensitivityAmt = 4;
    float minimumX = -360, maximumX = 360, minimumY = -85, maximumY = 85;
    float MaxXToSee = 0, MaxYToSee = 0;  // 0 = no extra limit
    float smoothSpeed = 0.35f;
    float rotationX = 0, rotationY = 0;
    rexo::Quat originalRotation;
    rexo::Ref<rexo::Transform> myTransform;

    // Remainder modulo 360, then as the other rigs: wrap once beyond +-360, clamp.
    static float ClampAngle(float angle, float min, float max);
    void ChangeMinMaxValues();

  protected:
    void Awake() override;
    void Update() override;

  private:
    float smoothDeltaTime_ = 0;
};

}  // namespace game
