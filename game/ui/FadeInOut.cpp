/*
 * Runs a flash as two chained alpha tweens, the first one's completion starting the second, both
 * writing through SpriteFade.
 */
#include "game/ui/FadeInOut.h"

#include "engine/core/fadable.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

namespace game {

rexo::Ref<FadeInOut> FadeInOut::_instance;

namespace {
// Callers check for null, so a missing overlay image reads as alpha 0 and ignores writes.
rexo::Fadable* fadableOf(const rexo::Ref<rexo::GameObject>& object) {
    return object ? object->getComponent<rexo::Fadable>() : nullptr;
}
}  // namespace

float FadeInOut::currentAlpha() const {
    const rexo::Fadable* image = fadableOf(FadeImage);
    return image ? image->alpha() : 0.0f;
}

void FadeInOut::SpriteFade(float _val) {
    if (rexo::Fadable* image = fadableOf(FadeImage)) image->setAlpha(_val);
}

rexo::Routine FadeInOut::Call_Fade(float _delay) {
    co_await rexo::WaitSeconds{_delay};
    // Starting from the current alpha avoids a jump when the overlay is still partly visible.
    rexo::tween::value(gameObject(), currentAlpha(), FlashAlpha, FadeTime, [this](float v) { SpriteFade(v); })
        .setEase(rexo::Ease::Linear)
        .setOnComplete([this] { OnFadeComplete(); });
}

void FadeInOut::OnFadeComplete() {
    rexo::tween::value(gameObject(), currentAlpha(), 0.0f, FadeTime, [this](float v) { SpriteFade(v); })
        .setEase(rexo::Ease::Linear)
        .setDelay(HoldTime);
}

}  // namespace game
