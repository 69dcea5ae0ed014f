/*
 * Turns drags and the right stick into yaw for the control rig and pitch for the cannons. Update
 * records the look finger in the shared Sticks, then takes one source per frame, touch before
 * stick, and passes it to LookStep. A frame with neither sets the yaw back to the rig's own.
 */
#include "game/camera/CameraBehaviour.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/quat.h"
#include "engine/ui/joystick.h"
#include "game/camera/AimHelpers.h"
#include "game/camera/Controller.h"

namespace game {

using rexo::Input;
using rexo::Joystick;
using rexo::Quat;
using rexo::Touch;
using rexo::TouchPhase;
using rexo::Vec2;

float CameraBehaviour::ClampAngle(float angle, float min, float max) {
    return WrapOnceAndClamp(angle, min, max);
}

void CameraBehaviour::FollowRig() {
    if (controller) x = controller->transform().eulerAngles().y;
}

bool CameraBehaviour::LookMovement(Vec2& movement) const {
    const std::vector<Touch>& touches = Input::current().touches();
    const rexo::Sticks& sticks = world().subsystem<rexo::Sticks>();
    if (touches.size() == 1) {
        if (sticks.Isdraging || touches[0].phase != TouchPhase::Moved) return false;
        movement = touches[0].deltaPosition;
        return true;
    }
    // With several fingers the first moving one off the stick wins, whether or not it is the
    // recorded look finger.
    for (const Touch& t : touches)
        if (t.fingerId != sticks.stickFingerId && t.phase == TouchPhase::Moved) {
            movement = t.deltaPosition;
            return true;
        }
    return false;
}

void CameraBehaviour::Update() {
    const Input& input = Input::current();
    rexo::Sticks& sticks = world().subsystem<rexo::Sticks>();
    for (const Touch& t : input.touches()) {
        if (t.phase == TouchPhase::Began) {
            fingeridvalue = t.fingerId;
            sticks.lookFingerId = t.fingerId;
            FollowRig();
        } else if (t.phase == TouchPhase::Ended && t.fingerId == fingeridvalue) {
            // Only the finger that touched down last clears the shared id.
            sticks.lookFingerId = -1;
        }
    }
    Vec2 movement;
    if (LookMovement(movement)) {
        LookStep(movement, TouchFactor);
        return;
    }
    const Vec2 stick{input.axis("Camera X"), input.axis("Camera Y")};
    if (stick.sqrLength() > 0) {
        // Scaled by frame time, so the turn does not depend on the frame rate: a full push for
        // 0.02 s counts as 8 pixels.
        LookStep(stick * (StickPixelsPerSecond * rexo::Time::deltaTime()), TouchFactor);
        return;
    }
    FollowRig();
}

void CameraBehaviour::LookStep(Vec2 movement, float k) {
    // At distance 3 and k 0.75, 10 pixels add 27 degrees of yaw; the same movement in y takes 9
    // degrees off the pitch.
    x += distance * movement.x * xSpeed * 0.5f * 0.02f * k;
    y += movement.y * (-0.5f * ySpeed) * 0.02f * k;
    y = ClampAngle(y, yMinLimit, yMaxLimit);
    distance = 3;
    if (controller) {
        rexo::Transform& rig = controller->transform();
        // Covers only a share of the turn, 6% at 0.02 s; what remains is dropped once FollowRig
        // runs.
        rig.setRotation(Quat::slerp(rig.rotation(), Quat::euler(0, x, 0), 3 * rexo::Time::deltaTime()));
    }
    // The pitch of the rotation (y, 270, 0) is y itself within the limits.
    PitchCannons(y);
}

}  // namespace game
