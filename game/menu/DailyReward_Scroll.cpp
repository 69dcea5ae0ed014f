/*
 * Eases the dragged strip back inside its limits and moves the thumb with it, as the last step of
 * the shared scroller's Update. That caller has already found DragableObj set, so it is used
 * unchecked, while the thumb is optional.
 */
#include "game/menu/DailyReward_Scroll.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"

namespace game {

rexo::Ref<DailyReward_Scroll> DailyReward_Scroll::myScript;

void DailyReward_Scroll::holdWithinLimits() {
    rexo::Transform& t = DragableObj->transform();
    const float dt = rexo::Time::deltaTime();
    // The clamp keeps a long frame from overshooting the limit: a dt of 0.02 s gives 0.24 and 0.2
    // of the way, and from 0.1 s on both are 1.
    const float back = rexo::mathf::clamp01(dt * 12), thumbBack = rexo::mathf::clamp01(dt * 10);
    rexo::Transform* thumb = ScrollerObj ? &ScrollerObj->transform() : nullptr;
    auto share = [&] { return thumb->localPosition().x / TrackWidth; };
    auto setShare = [&](float s) {
        rexo::Vec3 p = thumb->localPosition();
        thumb->setLocalPosition({s * TrackWidth, p.y, p.z});
    };
    // The thumb moves against the drag while it is within its track.
    if (thumb && share() >= 0.35f && share() <= 0.58f) setShare(share() + Offset * -0.65f);
    if (along(t) <= Maxlimit) {
        setAlong(t, rexo::mathf::lerp(along(t), Maxlimit, back));
        if (thumb) setShare(rexo::mathf::lerp(share(), 0.59f, thumbBack));
    }
    if (along(t) >= Minlimit) {
        setAlong(t, rexo::mathf::lerp(along(t), Minlimit, back));
        if (thumb) setShare(rexo::mathf::lerp(share(), 0.36f, thumbBack));
    }
}

}  // namespace game
