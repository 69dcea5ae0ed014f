/*
 * Turns touch movement into a turn rate for the dinosaur and a pitch for its cannons. The rate
 * builds up in rotationX across frames, while rotationY is clamped as it changes.
 */
#include "game/camera/FirstPersonCamera.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/ui/joystick.h"
#include "game/camera/AimHelpers.h"
#include "game/camera/LevelLink.h"

namespace game {

void FirstPersonCamera::Update() {
    const rexo::Input& input = rexo::Input::current();
    if (world().subsystem<rexo::Sticks>().PointerMove) {
        const float f = LevelLink::Zoomed() ? ZoomedTurn : NormalTurn;
        for (const rexo::Touch& t : input.touches()) {
            // A rate, not an angle: from 0, one touch dragged 20 pixels adds 7, which unzoomed
            // turns the dinosaur 10.5 degrees a second.
            rotationX += TurnPerPixel * t.deltaPosition.x;
            rotationY = rexo::mathf::clamp(rotationY - PitchPerPixel * t.deltaPosition.y, MinPitch, MaxPitch);
            if (rexo::Transform* dino = LevelLink::Dino())
                dino->rotate(rexo::Vec3::up(), rotationX * f * rexo::Time::deltaTime(), rexo::Space::World);
            PitchCannons(rotationY);
        }
    }
    if (!input.touches().empty() && input.touches().front().phase == rexo::TouchPhase::Ended) rotationX = 0;
}

}  // namespace game
