/*
 * Plays barkSnd on request; without a source the call does nothing.
 */
#include "game/level/DinoSoundController.h"

#include "engine/audio/audio_source.h"

namespace game {

void DinoSoundController::barkSound() {
    if (barkSnd) barkSnd->play();
}

}  // namespace game
