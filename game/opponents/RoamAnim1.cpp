#include "game/opponents/RoamAnim1.h"

#include "engine/anim/clip_player.h"
#include "engine/core/game_object.h"

namespace game {

void RoamAnim1::CallDied() {
    if (rexo::GameObject* model = Animal1.get()) {
        if (auto* clips = model->getComponent<rexo::ClipPlayer>()) clips->play("DieNew");
        if (rexo::Transform* dead = model->transform().child(1)) dead->gameObject().setActive(true);
        if (rexo::Transform* living = model->transform().child(0)) living->gameObject().setActive(false);
    }
    Is_Died = true;
}

}  // namespace game
