/*
 * Passes text to and from the desktop through SDL, with a process copy that setText writes first
 * and text falls back on.
 */
#include "engine/input/clipboard.h"

#include <SDL2/SDL.h>

#include "engine/platform/log.h"

namespace rexo::clipboard {
namespace {
std::string& localCopy() {
    static std::string text;
    return text;
}
bool desktopAvailable() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}
}  // namespace

bool setText(std::string_view text) {
    localCopy() = std::string(text);
    if (!desktopAvailable()) return false;
    if (SDL_SetClipboardText(localCopy().c_str()) == 0) return true;
    log::warn("clipboard", std::string("the desktop clipboard refused the text: ") + SDL_GetError());
    return false;
}

std::string text() {
    if (desktopAvailable() && SDL_HasClipboardText()) {
        char* t = SDL_GetClipboardText();
        std::string out = t ? t : "";
        // SDL allocated the buffer, so SDL must free it, after its text was copied.
        SDL_free(t);
        // An empty or failed read falls through to the process copy.
        if (!out.empty()) return out;
    }
    return localCopy();
}

}  // namespace rexo::clipboard
