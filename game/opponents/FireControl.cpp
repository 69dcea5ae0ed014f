/*
 * Reduces several held inputs to one start and one stop call on the projectile hub. Update
 * compares the current input with held_ and acts only when it changes.
 */
#include "game/opponents/FireControl.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "game/opponents/BulletType.h"

namespace game {

bool FireControl::engaged() const {
    if (const rexo::Button* button = FireBtn.get(); button && button->isPressed()) return true;
    const rexo::Input& in = rexo::Input::current();
    return in.key(rexo::Key::F) || in.key(rexo::Key::LeftCtrl) || in.mouseButton(kRightMouseButton) ||
           in.gamepadAxis(rexo::GamepadAxis::RightTrigger) > kTriggerHalf;
}

void FireControl::Update() {
    bool now = engaged();
    // Without this test every frame of a held button would start another fire loop.
    if (now == held_) return;
    held_ = now;
    BulletType* hub = BulletType::mee.get();
    if (!hub) return;
    if (held_)
        hub->StartShooting();
    else
        hub->StopShooting();
}

void FireControl::OnDisable() {
    // A disabled control gets no more updates and would miss the release, so the loop is stopped
    // here.
    if (!held_) return;
    held_ = false;
    if (BulletType* hub = BulletType::mee.get()) hub->StopShooting();
}

}  // namespace game
