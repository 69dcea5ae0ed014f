#pragma once
// Feeds SDL's events into an Input: keys, mouse, fingers and game controllers, in drawable pixels with y up.
// Owns the controllers SDL reports once gamepads are enabled. Kept apart so that Input itself knows no SDL.
#include <vector>

#include "engine/math/vec.h"

union SDL_Event;
struct _SDL_GameController;

namespace rexo {

class Input;

class SdlInput {
  public:
    explicit SdlInput(Input& input) : input_(input) {}
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Starts SDL's game controller support so pads are reported (by the app; tests leave it off).
    void enableGamepads();
    // Translates one SDL event (keyboard, mouse, finger, game controller); others are ignored.
    void handleEvent(const SDL_Event& event);

  private:
    void handleControllerEvent(const SDL_Event& event);
    Vec2 toPixels(unsigned windowId, float x, float y, bool normalized) const;
    Vec2 surfaceOf(unsigned windowId, Vec2* windowSize) const;

    Input& input_;
    std::vector<_SDL_GameController*> controllers_;
    bool gamepadsEnabled_ = false;
};

}  // namespace rexo
