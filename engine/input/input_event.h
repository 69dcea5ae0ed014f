#pragma once
// The device-neutral events the Input subsystem consumes. SDL events are translated into these, and
// scripted timelines post them directly, so both take the same path.
#include <cstdint>
#include <string>

#include "engine/input/gamepad.h"
#include "engine/input/keys.h"
#include "engine/math/vec.h"

namespace rexo {

struct InputEvent {
    enum class Type {
        KeyDown,
        KeyUp,
        PointerDown,
        PointerMove,
        PointerUp,  // a finger (source = its device id) or the mouse (kMouse)
        MouseMove,
        MouseButtonDown,
        MouseButtonUp,
        MouseWheel,
        GamepadButtonDown,
        GamepadButtonUp,
        GamepadAxisMove,
        AxisValue,  // scripted value of a named axis (stays until changed)
        ButtonDown,
        ButtonUp  // scripted press / release of a named virtual button
    };
    static constexpr int64_t kMouse = INT64_MIN;

    // Where a pointer event happens: drawable pixels, canvas units of the interface, or the centre of the
    // on-screen button whose object is called `name` (scripted input; the interface places these).
    enum class At { Pixels, Canvas, NamedButton };

    Type type = Type::KeyDown;
    Key key = Key::None;
    int64_t source = 0;  // pointer source: a finger of the device, or kMouse
    int index = 0;       // mouse button (0 left, 1 right, 2 middle), gamepad button or axis
    Vec2 position;       // pixels, y up; mouse moves also carry their delta in `delta`
    Vec2 delta;
    float value = 0;
    std::string name;  // named axis, virtual button, or the button a NamedButton pointer aims at
    At at = At::Pixels;

    static InputEvent keyDown(Key k) { return make(Type::KeyDown, k); }
    static InputEvent keyUp(Key k) { return make(Type::KeyUp, k); }
    static InputEvent pointer(Type t, int64_t source, Vec2 pos) {
        InputEvent e = make(t);
        e.source = source, e.position = pos;
        return e;
    }
    static InputEvent canvasPointer(Type t, int64_t source, Vec2 units) {
        InputEvent e = pointer(t, source, units);
        e.at = At::Canvas;
        return e;
    }
    static InputEvent buttonPointer(Type t, int64_t source, std::string buttonName) {
        InputEvent e = pointer(t, source, {});
        e.at = At::NamedButton, e.name = std::move(buttonName);
        return e;
    }
    static InputEvent mouseMove(Vec2 pos, Vec2 delta) {
        InputEvent e = pointer(Type::MouseMove, kMouse, pos);
        e.delta = delta;
        return e;
    }
    static InputEvent mouseButton(bool down, int button, Vec2 pos) {
        InputEvent e = pointer(down ? Type::MouseButtonDown : Type::MouseButtonUp, kMouse, pos);
        e.index = button;
        return e;
    }
    static InputEvent gamepadButton(bool down, GamepadButton b) {
        InputEvent e = make(down ? Type::GamepadButtonDown : Type::GamepadButtonUp);
        e.index = static_cast<int>(b);
        return e;
    }
    static InputEvent gamepadAxis(GamepadAxis a, float value) {
        InputEvent e = make(Type::GamepadAxisMove);
        e.index = static_cast<int>(a), e.value = value;
        return e;
    }
    static InputEvent axis(std::string name, float value) {
        InputEvent e = make(Type::AxisValue);
        e.name = std::move(name), e.value = value;
        return e;
    }
    static InputEvent button(std::string name, bool down) {
        InputEvent e = make(down ? Type::ButtonDown : Type::ButtonUp);
        e.name = std::move(name);
        return e;
    }

  private:
    static InputEvent make(Type t, Key k = Key::None) {
        InputEvent e;
        e.type = t, e.key = k;
        return e;
    }
};

}  // namespace rexo
