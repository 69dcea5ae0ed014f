/*
 * Each enable restarts the grow-in from the default scale, unless the once-only flag is set and
 * Animcount shows an earlier one.
 */
#include "game/ui/ScaleTweenAnim.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

namespace game {

void ScaleTweenAnim::OnEnable() {
    if (IsAnimOncePerSceneActive && Animcount > 0) return;
    rexo::tween::cancel(gameObject());
    transform().setLocalScale(DefaultScaleValue);
    rexo::tween::growIn(gameObject(), AnimTime).setDelay(AnimDelay).setEase(tweenType);
    ++Animcount;
}

}  // namespace game
