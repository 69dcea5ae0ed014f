#include "game/ui/ButtonHighLightScript.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

namespace game {

void ButtonHighLightScript::Start() {
    invoke("Punch", delayTime, [this] {
        // A button still growing in or pulsing is left alone.
        if (!(transform().localScale() == rexo::Vec3::one())) return;
        rexo::Vec3 to = rexo::Vec3::one() + rexo::Vec3::one() * changeAmount;
        rexo::tween::scale(gameObject(), to, totalTime * 2)
            .setEase(rexo::Ease::Punch)
            .setLoop(rexo::LoopType::Restart);
    });
}

}  // namespace game
