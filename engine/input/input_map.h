#pragma once
// The named axes and virtual buttons and what drives them. Axes also take values from on-screen sticks and
// scripts (by the same name); each reads the strongest of its sources.
#include <span>
#include <string_view>

#include "engine/input/gamepad.h"
#include "engine/input/keys.h"

namespace rexo {

enum class MouseAxis { None, X, Y };

struct AxisBinding {
    std::string_view name;
    Key negative = Key::None, positive = Key::None;
    Key altNegative = Key::None, altPositive = Key::None;
    GamepadAxis stick = GamepadAxis::Count;  // Count: no stick
    MouseAxis mouse = MouseAxis::None;       // mouse axes are movement per frame, not clamped
};

struct ButtonBinding {
    std::string_view name;
    Key key = Key::None, altKey = Key::None;
    GamepadButton pad = GamepadButton::Count;
    GamepadAxis trigger = GamepadAxis::Count;  // held while the trigger is past half way
};

std::span<const AxisBinding> axisBindings();
std::span<const ButtonBinding> buttonBindings();
const AxisBinding* findAxisBinding(std::string_view name);

}  // namespace rexo
