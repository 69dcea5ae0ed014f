#include "game/opponents/BarrelBlast.h"

#include "engine/core/game_object.h"
#include "game/level/LevelServices.h"
#include "game/level/PlayArea.h"

namespace game {

void BarrelBlast::MakeBlast() {
    if (!compareTag("SecondHit")) gameObject().setTag("SecondHit");
    invoke("diablecoll", kDisableDelay, [this] { diablecoll(); });
}

void BarrelBlast::ShotDino() {
    if (PlayArea::IsIn_missionComplete) return;
    HurtDino(DamagePercent * 0.5f, {.bloodFlash = false, .failDelay = kFailDelay});
}

void BarrelBlast::diablecoll() {
    gameObject().setActive(false);
}

}  // namespace game
