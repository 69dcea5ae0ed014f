#include "game/level/PlayArea.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "game/level/DinoController.h"
#include "game/level/GameTimerHandler.h"
#include "game/menu/MenuScript.h"
#include "game/state/Loading_RS.h"

namespace game {

rexo::Ref<PlayArea> PlayArea::mYScript;

void PlayArea::ButtonSound() {
    if (Sound_Button) Sound_Button->play();
}

void PlayArea::HomePage() {
    rexo::Time::setTimeScale(1);
    ButtonSound();
    MenuScript::ComingForLevels = true;
    Loading_RS::GoThrough("Menu");
}

void PlayArea::RetryLevel() {
    ButtonSound();
    rexo::Time::setTimeScale(1);
    Loading_RS::GoThrough(world().scenes().activeName());
}

void PlayArea::makeFailForce() {
    rexo::log::info("level", "----- Health BAsed");
    if (GameTimerHandler::myScript) GameTimerHandler::myScript->Is_LevelFail = true;
    _isHeathEffected = true;
    LevelFailIn();
}

void PlayArea::LevelFailIn() {
    if (DinoController::myScript) DinoController::myScript->MakeIdle();
    if (PopUpLevelFail && PopUpLevelFail->transform().parent())
        PopUpLevelFail->transform().parent()->gameObject().setActive(true);
}

}  // namespace game
