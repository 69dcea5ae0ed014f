#include "game/ui/ScaleObj.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

namespace game {

void ScaleObj::Start() {
    // Depth is kept: a flat target depth would collapse a 3D prop.
    rexo::Vec3 to{1.1f, 1.1f, transform().localScale().z};
    rexo::tween::scale(gameObject(), to, _time).setDelay(_delay).setEase(_easetype).setLoop(_looptype);
}

}  // namespace game
