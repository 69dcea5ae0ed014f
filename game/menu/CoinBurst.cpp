/*
 * Replays a ring of flying coins over the object's children whenever it is enabled.
 */
#include "game/menu/CoinBurst.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

namespace game {

void CoinBurst::OnEnable() {
    rexo::Transform& t = gameObject().transform();
    for (int i = 0; i < t.childCount(); ++i) {
        rexo::GameObject& coin = t.child(i)->gameObject();
        // With 10 children, child 1 gets 36 degrees and flies to about (243, 176).
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(t.childCount());
        // Stops tweens left from an earlier showing, which would fight the new ones.
        rexo::tween::cancel(coin);
        coin.transform().setLocalPosition({0, 0, 0});
        rexo::tween::alpha(coin, 1, 0);
        rexo::tween::moveLocal(coin, {std::cos(a) * Radius, std::sin(a) * Radius, 0}, Duration)
            .setEase(rexo::Ease::OutQuad);
        rexo::tween::alpha(coin, 0, Duration * 0.5f).setDelay(Duration * 0.5f);
    }
}

}  // namespace game
