/*
 * Two followers: one eases towards its target plus a stored offset, the other is placed outright
 * in LateUpdate.
 */
#include "game/camera/Cam.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"

namespace game {

void Cam::Start() {
    if (target) pos = transform().position() - target->position();
}

void Cam::Update() {
    if (!target) return;
    rexo::Transform& t = transform();
    // A 0.02 s frame covers 1% of the remaining way; the clamp stops a long frame from
    // overshooting.
    t.setPosition(rexo::Vec3::lerp(t.position(), target->position() + pos,
                                   rexo::mathf::clamp01(0.5f * rexo::Time::deltaTime())));
}

void SmooothCamera::LateUpdate() {
    if (!target)
        if (rexo::GameObject* look = world().find("CamLookAt")) target = &look->transform();
    // The search repeats each frame until it succeeds.
    if (!target) return;
    const rexo::Vec3 at = target->position();
    transform().setPosition({at.x, Myheight, at.z});
}

}  // namespace game
