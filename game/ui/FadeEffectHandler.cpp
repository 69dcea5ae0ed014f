/*
 * Restarts a linear alpha tween on the object's own Fadable, every step of it written through
 * OnUpdateProcess.
 */
#include "game/ui/FadeEffectHandler.h"

#include "engine/core/fadable.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

namespace game {

void FadeEffectHandler::RequestToFadeFrom(float _fd_time, float _fd_delay, float _fd_Amount) {
    rexo::tween::cancel(gameObject());
    const float from = _fademode == FadeMode::FadeIn ? 0.0f : 1.0f;
    // Applied at once, so the image already shows the start alpha while the delay runs.
    OnUpdateProcess(from);
    rexo::tween::value(gameObject(), from, _fd_Amount, _fd_time, [this](float v) { OnUpdateProcess(v); })
        .setDelay(_fd_delay)
        .setEase(rexo::Ease::Linear);
}

void FadeEffectHandler::OnUpdateProcess(float _value) {
    if (auto* image = gameObject().getComponent<rexo::Fadable>()) image->setAlpha(_value);
}

}  // namespace game
