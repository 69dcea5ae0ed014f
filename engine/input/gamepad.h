#pragma once
// Gamepad buttons and axes in a layout-neutral naming (South is A on most pads). Stick y is positive up.
namespace rexo {

// clang-format off
enum class GamepadButton {
    South, East, West, North, Back, Start, LeftShoulder, RightShoulder, LeftStick, RightStick,
    DpadUp, DpadDown, DpadLeft, DpadRight,
    Count
};
// clang-format on

enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

}  // namespace rexo
