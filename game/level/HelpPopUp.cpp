/*
 * Decides at start whether the help page replaces the mission preview, then waits for a tap to
 * clear _helpIsDisplayed. The static _popUpshown survives scene changes, which keeps the help from
 * returning when level 1 is entered again.
 */
#include "game/level/HelpPopUp.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/level/LevelChoice.h"

namespace game {

void HelpPopUp::Start() {
    if (!_popUpshown && LevelChoice::Level() == 1) {
        _popUpshown = true;
        _helpIsDisplayed = true;
        if (MissionUi) MissionUi->setActive(false);
        if (MyHelpUi) MyHelpUi->setActive(true);
    } else {
        _helpIsDisplayed = false;
        prevTimeScale = rexo::Time::timeScale();
    }
}

void HelpPopUp::Update() {
    const rexo::Input& input = rexo::Input::current();
    bool tapped = input.mouseButtonDown(0);
    for (const rexo::Touch& touch : input.touches()) tapped |= touch.phase == rexo::TouchPhase::Began;
    // This clears the flag but leaves the page itself active.
    if (tapped) _helpIsDisplayed = false;
}

}  // namespace game
