/*
 * Each frame adds a turn in the pivot's own space, RotationSpeed degrees a second for an axis
 * value of 1; without a pivot it does nothing.
 */
#include "game/camera/MyFirstPersonCamera.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"

namespace game {

void MyFirstPersonCamera::Update() {
    if (!OriginTransform) return;
    const rexo::Input& input = rexo::Input::current();
    const float cx = input.axis("CameraX"), cy = input.axis("CameraY");
    const float dt = rexo::Time::deltaTime();
    OriginTransform->rotate({-RotationSpeed * cy * dt, RotationSpeed * cx * dt, 0}, rexo::Space::Self);
}

}  // namespace game
