/*
 * Wears the health down hit by hit and ends the level when it runs out. ApplyDamage scales the bar
 * and, at zero or below, runs BlastEffct and leaves the pop-up to a timer on the PlayArea.
 */
#include "game/opponents/LevelInfo.h"

#include "engine/core/game_object.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/log.h"
#include "game/level/PlayArea.h"

namespace game {

void LevelInfo::Start() {
    mf_Health = mf_MainHealth;
}

void LevelInfo::ApplyDamage() {
    if (mf_Health > 0) mf_Health -= kDamage;
    // mf_MainHealth must not be 0, as it is the divisor. From 25 of 100 the third hit leaves -5
    // and a fill of -0.05, which the test below treats as empty.
    const float fill = mf_Health / mf_MainHealth;
    rexo::GameObject* bar = mg_HealthObj.get();
    if (bar) {
        rexo::Vec3 scale = bar->transform().localScale();
        scale.x = fill;
        bar->transform().setLocalScale(scale);
    }
    if (fill > 0) return;
    if (bar) bar->setActive(false);
    rexo::log::info("level", "---- Call LF");
    BlastEffct();
    if (PlayArea* level = PlayArea::mYScript.get())
        level->invoke("LevelFailPopUp", kFailPopUpDelay, [level] { level->LevelFailPopUp(); });
    _isLF = true;
}

void LevelInfo::BlastEffct() {
    if (rexo::GameObject* effect = mg_BlastEffect.get()) effect->setActive(true);
    for (const rexo::Ref<rexo::Rigidbody>& piece : _rigid) {
        rexo::Rigidbody* body = piece.get();
        if (!body) continue;
        // A kinematic body ignores forces, so this has to come before the push. The push is 100 to
        // 250 upwards and up to 250 to either side.
        body->setKinematic(false);
        float a = static_cast<float>(rexo::Random::range(-5, 5));
        float b = static_cast<float>(rexo::Random::range(2, 5));
        body->addForce({50 * a, 50 * b, 0});
        body->setAngularVelocity({static_cast<float>(rexo::Random::range(-1, 1)),
                                  static_cast<float>(rexo::Random::range(-1, 1)),
                                  static_cast<float>(rexo::Random::range(-1, 1))});
    }
}

}  // namespace game
