/*
 * Awake returns early once the key is non-zero; ShowFullScreen stores it only after switching, so
 * quitting before then repeats the sequence next time.
 */
#include "game/ui/FullScreenController.h"

#include "engine/render/display.h"
#include "engine/store/kv_store.h"

namespace game {

void FullScreenController::Awake() {
    if (rexo::Prefs::GetInt(Key) != 0) return;
    rexo::Display::setFullScreen(false);
    invoke("ShowFullScreen", 1.0f, [this] { ShowFullScreen(); });
}

void FullScreenController::ShowFullScreen() {
    rexo::Display::setFullScreen(true);
    rexo::Prefs::SetInt(Key, 1);
}

}  // namespace game
