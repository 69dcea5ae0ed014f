/*
 * Ties axis and button names to keys, sticks, triggers and mouse movement in constant tables, and
 * lends out read-only views and pointers into them that stay valid for the whole run.
 */
#include "engine/input/input_map.h"

#include <algorithm>

namespace rexo {
namespace {

using K = Key;
using A = GamepadAxis;

// K::None and A::Count fill the slots a row does not use; the mouse rows have neither keys nor
// stick. Several names may share one stick: "Camera X" and "CameraX" both read RightX.
constexpr AxisBinding kAxes[] = {
    {"Horizontal", K::Left, K::Right, K::A, K::D, A::LeftX},
    {"Vertical", K::Down, K::Up, K::S, K::W, A::LeftY},
    {"Horizontal2", K::None, K::None, K::None, K::None, A::RightX},
    {"Vertical2", K::None, K::None, K::None, K::None, A::RightY},
    {"Camera X", K::None, K::None, K::None, K::None, A::RightX},
    {"Camera Y", K::None, K::None, K::None, K::None, A::RightY},
    {"CameraX", K::None, K::None, K::None, K::None, A::RightX},
    {"CameraY", K::None, K::None, K::None, K::None, A::RightY},
    {"Mouse X", K::None, K::None, K::None, K::None, A::Count, MouseAxis::X},
    {"Mouse Y", K::None, K::None, K::None, K::None, A::Count, MouseAxis::Y},
};

constexpr ButtonBinding kButtons[] = {
    {"Jump", K::Space, K::None, GamepadButton::South},
    {"Fire", K::LeftCtrl, K::RightCtrl, GamepadButton::RightShoulder, A::RightTrigger},
    {"Submit", K::Return, K::KeypadEnter, GamepadButton::South},
    {"Cancel", K::Escape, K::None, GamepadButton::East},
};

}  // namespace

std::span<const AxisBinding> axisBindings() {
    return kAxes;
}
std::span<const ButtonBinding> buttonBindings() {
    return kButtons;
}

// Names must match exactly, case and spaces included; a name not in the table gives null.
const AxisBinding* findAxisBinding(std::string_view name) {
    auto it = std::find_if(std::begin(kAxes), std::end(kAxes),
                           [&](const AxisBinding& b) { return b.name == name; });
    return it == std::end(kAxes) ? nullptr : &*it;
}

}  // namespace rexo
