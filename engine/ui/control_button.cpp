/*
 * Turns a finger's press into a held virtual button in Input; the first finger owns the control
 * until it lifts or the component is disabled.
 */
#include "engine/ui/control_button.h"

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace rexo {

void ControlButton::onPointerDown(const PointerEvent& e) {
    if (finger_ >= 0) return;
    finger_ = e.fingerId;
    set(true);
}

void ControlButton::onPointerUp(const PointerEvent& e) {
    if (e.fingerId != finger_) return;
    finger_ = -1;
    set(false);
}

// Disabling mid-press lets go here, or the virtual button would stay on.
void ControlButton::OnDisable() {
    if (finger_ < 0) return;
    finger_ = -1;
    set(false);
}

void ControlButton::set(bool on) {
    world().subsystem<Input>().setVirtualButton(buttonName, on);
}

}  // namespace rexo
