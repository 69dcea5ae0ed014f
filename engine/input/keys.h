#pragma once
// Keyboard keys by position (scan codes), so WASD stays WASD on every layout.
#include <SDL_scancode.h>

namespace rexo {

// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Space, Return, KeypadEnter, Escape, Backspace, Tab, Delete,
    Left, Right, Up, Down,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};
// clang-format on

// Key::None for scan codes the game does not use. The device back button reads as Escape.
Key keyFromScancode(SDL_Scancode code);

}  // namespace rexo
