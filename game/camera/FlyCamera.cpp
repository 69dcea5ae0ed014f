/*
 * Detaches the camera from its parent, flies it on unscaled time while the game is stopped, then
 * puts it back. OnEnable saves the parent, local pose, follow state and time scale and OnDisable
 * restores them, so the two must run as a pair. FlyCameraKey drives both by toggling the enabled
 * state.
 */
#include "game/camera/FlyCamera.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/camera/AimHelpers.h"

namespace game {

using rexo::Input;
using rexo::Key;
using rexo::Time;
using rexo::Vec3;

float FlyCamera::ClampAngle(float angle, float min, float max) {
    return WrapOnceAndClamp(angle, min, max);
}

void FlyCamera::OnEnable() {
    rexo::Transform& t = transform();
    parent_ = t.parent();
    // Read before setParent(nullptr), after which the local pose would no longer be relative to
    // the rig.
    position_ = t.localPosition();
    rotation_ = t.localRotation();
    t.setParent(nullptr);
    const Vec3 e = t.eulerAngles();
    yaw = e.y;
    // Euler angles run from 0 to 360, so a tilt of 350 becomes -10 and fits the -89 to 89 clamp in
    // Update.
    pitch = e.x > 180 ? e.x - 360 : e.x;
    followWasOn_ = follow && follow->enabled();
    if (follow) follow->setEnabled(false);
    timeScale_ = Time::timeScale();
    rexo::Time::setTimeScale(0);
}

void FlyCamera::OnDisable() {
    rexo::Transform& t = transform();
    // Parent first, since the saved position and rotation are local to it.
    t.setParent(parent_.get(), false);
    t.setLocalPosition(position_);
    t.setLocalRotation(rotation_);
    if (follow && followWasOn_) follow->setEnabled(true);
    rexo::Time::setTimeScale(timeScale_);
}

void FlyCamera::Update() {
    const Input& in = Input::current();
    if (in.mouseButton(1)) {
        yaw += in.mouseDelta().x * TurnPerPixel;
        pitch = ClampAngle(pitch - in.mouseDelta().y * TurnPerPixel, -89, 89);
    }
    rexo::Transform& t = transform();
    t.setEulerAngles({pitch, yaw, 0});
    auto held = [&in](Key a, Key b) { return in.key(a) || in.key(b) ? 1.0f : 0.0f; };
    const float forward = held(Key::W, Key::Up) - held(Key::S, Key::Down);
    const float right = held(Key::D, Key::Right) - held(Key::A, Key::Left);
    const float up = held(Key::E, Key::E) - held(Key::Q, Key::Q);
    const float fast = in.key(Key::LeftShift) || in.key(Key::RightShift) ? FastFactor : 1;
    const Vec3 move = t.forward() * forward + t.right() * right + Vec3::up() * up;
    t.translate(move * (Speed * fast * Time::unscaledDeltaTime()), rexo::Space::World);
}

// Separate from FlyCamera so that F9 is still read while that one is disabled.
void FlyCameraKey::Update() {
    if (!Input::current().keyDown(Key::F9)) return;
    if (auto* fly = getComponent<FlyCamera>()) fly->setEnabled(!fly->enabled());
}

}  // namespace game
