/*
 * Accumulates look input into two angles, clamps them and eases the object's rotation towards
 * them. Awake fixes the reference heading on which Update builds each wanted rotation, so later
 * turns of the main camera do not shift it.
 */
#include "game/camera/SmoothMouseLook.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/camera/AimHelpers.h"

namespace game {

using rexo::Quat;
using rexo::Time;
using rexo::Vec3;

rexo::Ref<SmoothMouseLook> SmoothMouseLook::mee;

float SmoothMouseLook::ClampAngle(float angle, float min, float max) {
    // fmod keeps the sign: 725 becomes 5 and -725 becomes -5.
    return WrapOnceAndClamp(std::fmod(angle, 360.0f), min, max);
}

void SmoothMouseLook::Awake() {
    mee = this;
    if (auto* body = getComponent<rexo::Rigidbody>())
        body->setConstraints(body->constraints() | rexo::kFreezeRotation);
    myTransform = &transform();
    const rexo::Camera* main = rexo::Camera::main();
    originalRotation = Quat::euler(0, main ? main->transform().eulerAngles().y : 0, 0);
    transform().setLocalEulerAngles({20, 120, 0});
}

// Narrows both angles to 30 degrees either way; the zeros switch off the extra limits.
void SmoothMouseLook::ChangeMinMaxValues() {
    minimumX = minimumY = -30;
    maximumX = maximumY = 30;
    MaxXToSee = MaxYToSee = 0;
}

void SmoothMouseLook::Update() {
    const float dt = Time::deltaTime(), scale = Time::timeScale();
    // A running average damps frame spikes: from 0.016, a 0.066 second frame gives 0.026. The
    // first frame is taken as it is.
    smoothDeltaTime_ = smoothDeltaTime_ > 0 ? rexo::mathf::lerp(smoothDeltaTime_, dt, 0.2f) : dt;
    // Also keeps the division by scale below from meeting zero.
    if (scale <= 0 || smoothDeltaTime_ <= 0 || !myTransform) return;
    const rexo::Input& input = rexo::Input::current();
    if (MobileControll) {
        rotationX += offsetX * SenXMult * scale;
        rotationY += offsetY * SenYMult * scale;
    } else {
        rotationX += input.axis("Mouse X") * sensitivityAmt * scale;
        rotationY += input.axis("Mouse Y") * sensitivityAmt * scale;
    }
    if (MaxXToSee != 0) rotationX = rexo::mathf::clamp(rotationX, -MaxXToSee, MaxXToSee);
    if (MaxYToSee != 0) rotationY = rexo::mathf::clamp(rotationY, -MaxYToSee, MaxYToSee);
    rotationX = ClampAngle(rotationX, minimumX, maximumX);
    rotationY = ClampAngle(rotationY, minimumY, maximumY);
    const Quat wanted = originalRotation * Quat::angleAxis(rotationX, Vec3::up()) *
                        Quat::angleAxis(rotationY, Vec3(-1, 0, 0));
    rexo::Transform& t = *myTransform;
    // About 0.35 of the way per frame at a steady 60 frames a second; dividing by scale cancels
    // the slowing already in deltaTime, so slow motion eases at the same pace.
    t.setRotation(Quat::slerp(t.rotation(), wanted, smoothSpeed * smoothDeltaTime_ * 60 / scale));
    Vec3 e = t.eulerAngles();
    // The slerp between two poses can bring in roll.
    t.setEulerAngles({e.x, e.y, 0});
}

}  // namespace game
