/*
 * Counts the level's time down frame by frame and fails the level when none is left. Update takes
 * the time off first, then looks at kills or time-up, and redraws the clock last, so the display
 * shows that frame's result. Whether play has begun is read from the PlayArea on Obj, the kills
 * from CityTaskScript.
 */
#include "game/level/GameTimerHandler.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/platform/log.h"
#include "engine/store/kv_store.h"
#include "engine/ui/text.h"
#include "game/level/CityTaskScript.h"
#include "game/level/MissionTexts.h"
#include "game/level/ParentPage.h"
#include "game/level/PlayArea.h"
#include "game/state/MyGameprefs.h"

namespace game {

rexo::Ref<GameTimerHandler> GameTimerHandler::myScript;

void GameTimerHandler::Start() {
    if (TimerTxt) TimerTxt->text = MissionTexts::MinSec(min, sec);
    gameMode = static_cast<float>(rexo::Prefs::GetInt(MyGameprefs::GameMode));
}

void GameTimerHandler::Update() {
    PlayArea* level = Obj ? Obj->getComponent<PlayArea>() : nullptr;
    const bool started = level && level->Is_GameStarted;
    if (mf_LevelCompleteTimer > 0 && started && !tempLevelComplete && !Is_LevelFail)
        mf_LevelCompleteTimer -= rexo::Time::deltaTime();
    if (started) {
        // Once time-up has set Is_LevelFail, later frames take this branch, so LevelFailIn is not
        // called again.
        if (mf_LevelCompleteTimer > 0 || Is_LevelFail) {
            const CityTaskScript* task = CityTaskScript::myScript.get();
            if (task && task->TargetCountDone == task->TargetCount && !Is_LevelFail && gameMode != 1)
                tempLevelComplete = true;
        } else {
            rexo::log::info("level", "fail Due to  TimeUp");
            level->LevelFailIn();
            Is_LevelFail = true;
        }
    }
    ShowTime();
}

void GameTimerHandler::ShowTime() {
    const int n = MissionTexts::WholeSecondsLeft(mf_LevelCompleteTimer);
    // For example, 125 whole seconds give min 2 and sec 5.
    min = n / 60;
    sec = n % 60;
    if (TimerTxt) TimerTxt->text = MissionTexts::Countdown(mf_LevelCompleteTimer);
}

void GameTimerHandler::watchVideoContinue() {
    if (const PlayArea* level = Obj ? Obj->getComponent<PlayArea>() : nullptr)
        SetParentActive(level->PopUpLevelFail.get(), false);
    Is_LevelFail = false;
    // After time-up the rest is zero or just below, so -0.02 becomes 59.98; clearing the flag
    // without adding time would fail the level again.
    mf_LevelCompleteTimer += VideoExtraTime;
}

}  // namespace game
