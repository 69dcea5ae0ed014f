#include "game/opponents/SoldierController.h"

#include "engine/core/game_object.h"
#include "game/level/LevelServices.h"

namespace game {

void SoldierController::RecieveDamage(int mdamage) {
    personHealth -= mdamage == 0 ? SelectedDinoDamage() : static_cast<float>(mdamage);
    if (personHealth / MainHealth > 0) return;
    Call_Death();
    gameObject().setTag("SecondHit");
}

void SoldierController::Call_Death() {
    KillCountStep(KillKind::Soldier, transform().position());
    cancelInvoke();
    IsKilled = true;
    CheckLevelTarget();
    invoke("DestroySoldier", kRemoveDelay, [this] { gameObject().setActive(false); });
}

}  // namespace game
