/*
 * Answers the opponents' questions from the level's shared objects, with a harmless answer when
 * one of them does not exist.
 */
#include "game/opponents/LevelState.h"

#include <limits>

#include "engine/core/game_object.h"
#include "game/level/Dino_Obj.h"
#include "game/level/GameTimerHandler.h"
#include "game/level/LevelMissionpage.h"
#include "game/level/PlayArea.h"

namespace game {

bool MissionsStarted() {
    return LevelMissionpage::gameStarted;
}

bool LevelRunning() {
    const PlayArea* level = PlayArea::mYScript.get();
    return level && level->Is_GameStarted;
}

// Without a timer the level counts as not failed; the mission flag is static and needs no object.
bool HoldFire() {
    const GameTimerHandler* timer = GameTimerHandler::myScript.get();
    return PlayArea::IsIn_missionComplete || (timer && timer->Is_LevelFail);
}

rexo::GameObject* SelectedDino() {
    Dino_Obj* dino = Dino_Obj::mee.get();
    return dino ? &dino->gameObject() : nullptr;
}

float DistanceToDino(rexo::Vec3 from) {
    const rexo::GameObject* dino = SelectedDino();
    // Infinity makes a test such as "nearer than 50" fail when there is no dinosaur.
    return dino ? rexo::Vec3::distance(from, dino->transform().position())
                : std::numeric_limits<float>::infinity();
}

}  // namespace game
