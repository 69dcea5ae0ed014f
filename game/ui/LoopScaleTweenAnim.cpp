/*
 * Each enable resets the scale and schedules StartAnim, replacing a start still pending.
 */
#include "game/ui/LoopScaleTweenAnim.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

namespace game {

void LoopScaleTweenAnim::OnEnable() {
    cancelInvoke("StartAnim");
    transform().setLocalScale(rexo::Vec3::one());
    invoke("StartAnim", _delay, [this] { StartAnim(); });
}

void LoopScaleTweenAnim::StartAnim() {
    // An earlier loop would otherwise keep writing the scale beside the new one.
    rexo::tween::cancel(gameObject());
    transform().setLocalScale(rexo::Vec3::one());
    rexo::tween::scale(gameObject(), {_xx, _yy, 1}, _time).setEase(_easetype).setLoop(_looptype);
}

}  // namespace game
