#include "game/opponents/BarrelBlast.h"

#include "engine/core/game_object.h"
#include "game/level/ContactEffects.h"
#include "game/level/Dino_Obj.h"
#include "game/level/PlayArea.h"

namespace game {

void BarrelBlast::MakeBlast() {
    if (!compareTag("SecondHit")) gameObject().setTag("SecondHit");
    invoke("diablecoll", kDisableDelay, [this] { diablecoll(); });
}

void BarrelBlast::ShotDino() {
    if (PlayArea::IsIn_missionComplete) return;
    HurtDino(DamagePercent * 0.5f);
    Dino_Obj* dino = Dino_Obj::mee.get();
    PlayArea* level = PlayArea::mYScript.get();
    if (dino && level && dino->DinoHealth / dino->DinoMainHealth <= 0)
        level->invoke("makeFailForce", kFailDelay, [level] { level->makeFailForce(); });
}

void BarrelBlast::diablecoll() {
    gameObject().setActive(false);
}

}  // namespace game
