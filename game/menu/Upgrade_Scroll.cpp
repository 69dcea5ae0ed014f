/*
 * Eases a list dragged past a limit back to it, and its thumb towards the matching end of the
 * track. DragableObj must be set; the thumb may be missing.
 */
#include "game/menu/Upgrade_Scroll.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"

namespace game {

rexo::Ref<Upgrade_Scroll> Upgrade_Scroll::myScript;

void Upgrade_Scroll::holdWithinLimits() {
    rexo::Transform& t = DragableObj->transform();
    const float dt = rexo::Time::deltaTime();
    // Fractions of the remaining way covered per frame: at 60 frames a second 0.2 for the list and
    // about 0.17 for the thumb. The clamp keeps a long frame from overshooting the limit.
    const float back = rexo::mathf::clamp01(dt * 12), thumbBack = rexo::mathf::clamp01(dt * 10);
    rexo::Transform* thumb = ScrollerObj ? &ScrollerObj->transform() : nullptr;
    auto easeThumb = [&](float y) {
        if (!thumb) return;
        rexo::Vec3 p = thumb->position();
        thumb->setPosition({p.x, rexo::mathf::lerp(p.y, y, thumbBack), p.z});
    };
    // The thumb moves against the drag while it is within its track.
    if (thumb && thumb->localPosition().y >= 0.12f && thumb->position().y <= 0.5f) {
        rexo::Vec3 p = thumb->position();
        thumb->setLocalPosition({p.x, p.y + Offset * -0.25f, p.z});
    }
    if (along(t) >= Maxlimit) {
        setAlong(t, rexo::mathf::lerp(along(t), Maxlimit, back));
        easeThumb(0.125f);
    }
    if (along(t) <= Minlimit) {
        setAlong(t, rexo::mathf::lerp(along(t), Minlimit, back));
        easeThumb(0.495f);
    }
}

}  // namespace game
