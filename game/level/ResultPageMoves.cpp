/*
 * Gives the result pages a click sound, borrowed from the live level controller and silent without
 * one, and a way back to the menu.
 */
#include "game/level/ResultPageMoves.h"

#include "engine/audio/audio_source.h"
#include "game/level/PlayArea.h"
#include "game/menu/MenuScript.h"
#include "game/state/Loading_RS.h"

namespace game {

void ResultPageMoves::ButtonSound() {
    if (const PlayArea* level = PlayArea::mYScript.get())
        if (level->Sound_Button) level->Sound_Button->play();
}

void ResultPageMoves::BackToCharacterSelection() {
    MenuScript::ComingForLevels = true;
    Loading_RS::GoThrough("Menu");
}

}  // namespace game
