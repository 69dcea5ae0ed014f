#pragma once
// Flashes a full-screen overlay image: fades it in to 0.7 and back out to 0 (the level's damage flash).
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rexo {
class GameObject;
}

namespace game {

class FadeInOut : public rexo::Behaviour {
  public:
    static constexpr float FlashAlpha = 0.7f;
    static constexpr float FadeTime = 0.25f;
    static constexpr float HoldTime = 0.15f;

    static rexo::Ref<FadeInOut> _instance;

    rexo::Ref<rexo::GameObject> FadeImage;  // the overlay image

    // After _delay seconds: alpha from its current value to 0.7 over 0.25 s; then OnFadeComplete().
    rexo::Routine Call_Fade(float _delay);
    // Sets the overlay image's alpha, keeping its colour.
    void SpriteFade(float _val);
    // Alpha from its current value back to 0 over 0.25 s, after 0.15 s.
    void OnFadeComplete();

  protected:
    void Awake() override { _instance = this; }

  private:
    float currentAlpha() const;
};

}  // namespace game
