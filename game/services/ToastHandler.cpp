/*
 * Sets the message, then restarts the toast by switching its object off and on.
 */
#include "game/services/ToastHandler.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace game {

rexo::Ref<ToastHandler> ToastHandler::Instance;

void ToastHandler::ShowToast(const std::string& msg) {
    if (ToastTxt) ToastTxt->text = msg;
    if (!ToastObj) return;
    // Switching off first makes OnEnable run, and the timer reset, even for a toast already
    // showing.
    ToastObj->setActive(false);
    ToastObj->setActive(true);
}

}  // namespace game
