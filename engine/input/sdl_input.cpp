/*
 * Turns SDL events into InputEvents and posts them to the Input passed at construction.
 * handleEvent deals with keys, mouse, wheel and fingers itself and passes other event types to
 * handleControllerEvent, which also opens and closes pads. Mouse and finger positions go through
 * toPixels, which asks surfaceOf for the window and drawable sizes, so both end up in one pixel
 * space even on high-DPI screens. The left mouse button is posted both as a mouse button and as a
 * pointer with the id kMouse, so it can act like a finger.
 */
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/input/sdl_input.h"

#include "engine/input/input.h"

namespace rexo {
namespace {

using T = InputEvent::Type;

// Indexed by SDL's controller button number, so the order must follow SDL_GameControllerButton.
// Count marks a button that is not passed on.
constexpr GamepadButton kPadButtons[] = {
    GamepadButton::South,        GamepadButton::East,          GamepadButton::West,
    GamepadButton::North,        GamepadButton::Back,          GamepadButton::Count /*guide*/,
    GamepadButton::Start,        GamepadButton::LeftStick,     GamepadButton::RightStick,
    GamepadButton::LeftShoulder, GamepadButton::RightShoulder, GamepadButton::DpadUp,
    GamepadButton::DpadDown,     GamepadButton::DpadLeft,      GamepadButton::DpadRight,
};

// Numbers past the end of the table also give Count, which handleControllerEvent drops.
GamepadButton padButton(uint8_t sdlButton) {
    return sdlButton < std::size(kPadButtons) ? kPadButtons[sdlButton] : GamepadButton::Count;
}

// Sticks: dead zone, rescaled so the edge of the dead zone reads 0; y turned to point up.
float padAxisValue(uint8_t axis, int16_t raw) {
    // The raw range is lopsided: -32768 / 32767 falls just below -1, hence the lower bound.
    float v = std::max(-1.0f, raw / 32767.0f);
    // Triggers rest at 0 and move one way only, so they skip the dead zone and the y flip.
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
        return std::max(0.0f, v);
    float mag = std::fabs(v);
    // Rescaling avoids a jump at the edge of the dead zone. With a dead zone of 0.2, for example,
    // 0.6 would become (0.6 - 0.2) / 0.8 = 0.5, and full tilt still reads 1.
    v = mag < Input::kStickDeadZone
            ? 0.0f
            : std::copysign((mag - Input::kStickDeadZone) / (1 - Input::kStickDeadZone), v);
    // SDL reports a stick pushed down as positive y.
    return axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY ? -v : v;
}

// SDL numbers the buttons left, middle, right; here the order is left 0, right 1, middle 2. Other
// buttons give -1, and handleEvent ignores them.
int mouseButtonIndex(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

SdlInput::~SdlInput() {
    // The pads must be closed while the controller subsystem is still running.
    for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
    // SDL counts subsystem starts, so this quit must pair with a successful start in
    // enableGamepads.
    if (gamepadsEnabled_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::enableGamepads() {
    // A second start would raise SDL's count, while the destructor lowers it only once.
    if (gamepadsEnabled_) return;
    // After a failure the flag stays false, so a later call tries again and the destructor has
    // nothing to quit.
    gamepadsEnabled_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

// Returns the drawable size in pixels and, if asked, the window size in window units. On a
// high-DPI screen they differ, such as a window of 800x600 with a drawable of 1600x1200.
Vec2 SdlInput::surfaceOf(unsigned windowId, Vec2* windowSize) const {
    SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : nullptr;
    // Without a window both sizes are the Input's surface size, so toPixels scales by 1 and only
    // flips y.
    if (!window) {
        if (windowSize) *windowSize = input_.surfaceSize();
        return input_.surfaceSize();
    }
    int dw = 0, dh = 0, ww = 0, wh = 0;
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    SDL_GetWindowSize(window, &ww, &wh);
    if (dw <= 0 || dh <= 0) dw = ww, dh = wh;
    // At least 1, because toPixels divides by this size.
    if (windowSize) *windowSize = {static_cast<float>(std::max(1, ww)), static_cast<float>(std::max(1, wh))};
    return {static_cast<float>(dw), static_cast<float>(dh)};
}

// Window coordinates (points, y down) or normalized finger coordinates to drawable pixels, y up.
Vec2 SdlInput::toPixels(unsigned windowId, float x, float y, bool normalized) const {
    Vec2 win;
    Vec2 px = surfaceOf(windowId, &win);
    // Both kinds become fractions of the window first. In an 800x600 window with a 1600x1200
    // drawable, (200, 150) becomes (0.25, 0.25) and then pixel (400, 900).
    Vec2 n = normalized ? Vec2{x, y} : Vec2{x / win.x, y / win.y};
    return {n.x * px.x, (1.0f - n.y) * px.y};
}

void SdlInput::handleEvent(const SDL_Event& ev) {
    switch (ev.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is dropped, so a held key posts a single keyDown.
            if (ev.key.repeat) break;
            Key k = keyFromScancode(ev.key.keysym.scancode);
            if (k != Key::None)
                input_.post(ev.type == SDL_KEYDOWN ? InputEvent::keyDown(k) : InputEvent::keyUp(k));
            break;
        }
        case SDL_MOUSEMOTION: {
            const auto& m = ev.motion;
            Vec2 pos = toPixels(m.windowID, static_cast<float>(m.x), static_cast<float>(m.y), false);
            // The previous position is converted too, rather than the raw delta, so that the
            // movement gets the same scale and y flip as the position.
            Vec2 before = toPixels(m.windowID, static_cast<float>(m.x - m.xrel),
                                   static_cast<float>(m.y - m.yrel), false);
            input_.post(InputEvent::mouseMove(pos, pos - before));
            // The mouse acts as a pointer only while its left button is held. Events marked
            // SDL_TOUCH_MOUSEID are made by SDL from touches; the finger cases post those, so
            // passing them here would report a touch twice.
            if (m.which != SDL_TOUCH_MOUSEID && (m.state & SDL_BUTTON_LMASK))
                input_.post(InputEvent::pointer(T::PointerMove, InputEvent::kMouse, pos));
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const auto& b = ev.button;
            int idx = mouseButtonIndex(b.button);
            if (idx < 0) break;
            bool down = ev.type == SDL_MOUSEBUTTONDOWN;
            Vec2 pos = toPixels(b.windowID, static_cast<float>(b.x), static_cast<float>(b.y), false);
            input_.post(InputEvent::mouseButton(down, idx, pos));
            if (idx == 0 && b.which != SDL_TOUCH_MOUSEID)
                input_.post(
                    InputEvent::pointer(down ? T::PointerDown : T::PointerUp, InputEvent::kMouse, pos));
            break;
        }
        case SDL_MOUSEWHEEL: {
            // The wheel event is placed at the mouse position Input already knows.
            InputEvent e = InputEvent::pointer(T::MouseWheel, InputEvent::kMouse, input_.mousePosition());
            e.value = ev.wheel.preciseY;
            input_.post(e);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const auto& f = ev.tfinger;
            T type = ev.type == SDL_FINGERDOWN ? T::PointerDown
                                               : (ev.type == SDL_FINGERUP ? T::PointerUp : T::PointerMove);
            // Keeps a finger from sharing the id that stands for the mouse.
            int64_t source = f.fingerId == InputEvent::kMouse ? f.fingerId + 1 : f.fingerId;
            input_.post(InputEvent::pointer(type, source, toPixels(f.windowID, f.x, f.y, true)));
            break;
        }
        default:
            handleControllerEvent(ev);
            break;
    }
}

void SdlInput::handleControllerEvent(const SDL_Event& ev) {
    switch (ev.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device, which is a device index; for a removed one it is an instance
            // id. A pad that fails to open is not stored.
            if (SDL_GameController* c = SDL_GameControllerOpen(ev.cdevice.which)) controllers_.push_back(c);
            break;
        case SDL_CONTROLLERDEVICEREMOVED: {
            SDL_GameController* c = SDL_GameControllerFromInstanceID(ev.cdevice.which);
            auto it = std::find(controllers_.begin(), controllers_.end(), c);
            // A pad that was not opened here is neither closed nor allowed to reset the input
            // state.
            if (it == controllers_.end()) break;
            SDL_GameControllerClose(c);
            controllers_.erase(it);
            // Centres every axis and releases every button, so nothing stays held after the pad is
            // gone. The events carry no pad id: all pads drive one shared set.
            for (int a = 0; a < static_cast<int>(GamepadAxis::Count); ++a)
                input_.post(InputEvent::gamepadAxis(static_cast<GamepadAxis>(a), 0));
            for (int b = 0; b < static_cast<int>(GamepadButton::Count); ++b)
                input_.post(InputEvent::gamepadButton(false, static_cast<GamepadButton>(b)));
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            GamepadButton b = padButton(ev.cbutton.button);
            if (b != GamepadButton::Count)
                input_.post(InputEvent::gamepadButton(ev.type == SDL_CONTROLLERBUTTONDOWN, b));
            break;
        }
        case SDL_CONTROLLERAXISMOTION:
            // The axis number is cast directly, so GamepadAxis must keep SDL's axis order.
            if (ev.caxis.axis < static_cast<int>(GamepadAxis::Count))
                input_.post(InputEvent::gamepadAxis(static_cast<GamepadAxis>(ev.caxis.axis),
                                                    padAxisValue(ev.caxis.axis, ev.caxis.value)));
            break;
        default:
            break;
    }
}

}  // namespace rexo
