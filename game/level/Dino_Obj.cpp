/*
 * Passes a body's collisions to the current DinoController; without one they are dropped.
 */
#include "game/level/Dino_Obj.h"

#include "game/level/DinoController.h"

namespace game {

rexo::Ref<Dino_Obj> Dino_Obj::mee;

void Dino_Obj::OnCollisionEnter(const rexo::Collision& collision) {
    if (DinoController::myScript) DinoController::myScript->BodyTouched(collision);
}

}  // namespace game
