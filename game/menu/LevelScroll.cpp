/*
 * Pulls the dragged list back towards the limit it has passed, by a share of the remaining
 * distance per frame.
 */
#include "game/menu/LevelScroll.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"

namespace game {

rexo::Ref<LevelScroll> LevelScroll::myScript;
rexo::Ref<LevelScroll2> LevelScroll2::myScript;

void LevelScrollBase::holdWithinLimits() {
    rexo::Transform& t = DragableObj->transform();
    // At most 1, so a slow frame lands on the limit instead of beyond it.
    const float f = rexo::mathf::clamp01(rexo::Time::deltaTime() * 12);
    if (along(t) <= Maxlimit) setAlong(t, rexo::mathf::lerp(along(t), Maxlimit, f));
    if (along(t) >= Minlimit) setAlong(t, rexo::mathf::lerp(along(t), Minlimit, f));
}

}  // namespace game
