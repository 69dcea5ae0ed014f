#include "game/opponents/SoldierController.h"

#include "engine/core/game_object.h"
#include "game/level/CityTaskScript.h"
#include "game/level/ContactEffects.h"
#include "game/level/DinoCollider.h"
#include "game/level/Text_Up.h"

namespace game {

void SoldierController::RecieveDamage(int mdamage) {
    personHealth -= mdamage == 0 ? SelectedDinoDamage() : static_cast<float>(mdamage);
    if (personHealth / MainHealth > 0) return;
    Call_Death();
    gameObject().setTag("SecondHit");
}

void SoldierController::Call_Death() {
    ++DinoCollider::Count_Soldier;
    if (DinoCollider* credited = DinoCollider::myScript.get()) credited->ScoreInGame += kKillScore;
    if (Text_Up* spawner = Text_Up::myScript.get()) spawner->TextUpClone2(kKillScore, transform().position());
    if (CityTaskScript* task = CityTaskScript::myScript.get())
        if (task->CountKill(MissionKind::Soldier)) PlayContactSound(ContactSound::Human);
    cancelInvoke();
    IsKilled = true;
    if (DinoCollider* credited = DinoCollider::myScript.get()) credited->TargetCheck();
    invoke("DestroySoldier", kRemoveDelay, [this] { gameObject().setActive(false); });
}

}  // namespace game
