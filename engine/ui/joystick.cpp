/*
 * Follows one finger from press to release, turning its position into a knob offset and axis
 * values for Input, and keeps the shared Sticks flags in step. Other fingers are ignored until
 * release() frees the stick.
 */
#include "engine/ui/joystick.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

namespace rexo {

void Joystick::onPointerDown(const PointerEvent& e) {
    if (finger_ >= 0) return;
    finger_ = e.fingerId;
    Sticks& sticks = world().subsystem<Sticks>();
    ++sticks.held;
    sticks.PointerMove = true;
    if (movementStick) sticks.Isdraging = true, sticks.stickFingerId = e.fingerId;
    moveTo(e.position);
}

void Joystick::onDrag(const PointerEvent& e) {
    if (e.fingerId == finger_) moveTo(e.position);
}

void Joystick::onPointerUp(const PointerEvent& e) {
    if (e.fingerId == finger_) release();
}

void Joystick::moveTo(Vec2 world) {
    UiRect* base = gameObject().getComponent<UiRect>();
    Vec2 local;
    if (!base || !base->toLocal(world, local)) return;
    Vec2 centre = base->rect().center();
    // With radius 80, a finger 120 to the right of the centre is held at 80, giving a value of (1,
    // 0).
    Vec2 offset = Vec2::clampMagnitude(local - centre, radius);
    value_ = radius > 0 ? offset / radius : Vec2{};
    if (UiRect* k = knob.get()) k->setAnchoredPosition(offset);
    publish();
}

void Joystick::publish() {
    Input& in = world().subsystem<Input>();
    for (const auto& a : xAxes) in.setVirtualAxis(a, value_.x);
    for (const auto& a : yAxes) in.setVirtualAxis(a, value_.y);
}

void Joystick::release() {
    // Also run on disabling, so with no finger held it must leave the shared count alone.
    if (finger_ < 0) return;
    finger_ = -1;
    Sticks& sticks = world().subsystem<Sticks>();
    sticks.held = sticks.held > 0 ? sticks.held - 1 : 0;
    sticks.PointerMove = sticks.held > 0;
    if (movementStick) sticks.Isdraging = false, sticks.stickFingerId = -1;
    value_ = {};
    if (UiRect* k = knob.get()) k->setAnchoredPosition({});
    // Sends the zeros, or the axes would keep the last deflection.
    publish();
}

}  // namespace rexo
