#pragma once
// Fades its image each time it is shown: from clear (FadeIn) or opaque (fadeOut) to fadeAmount, linear.
#include "engine/core/behaviour.h"

namespace game {

class FadeEffectHandler : public rexo::Behaviour {
  public:
    enum class FadeMode { FadeIn, fadeOut };

    FadeMode _fademode = FadeMode::FadeIn;
    float fadeAmount = 1;
    float fadeTime = 0.5f;
    float fadeDelay = 0;

    // The fade of the current mode with the given duration, delay and end alpha.
    void RequestToFadeFrom(float _fd_time, float _fd_delay, float _fd_Amount);
    // Sets the image's alpha.
    void OnUpdateProcess(float _value);

  protected:
    void OnEnable() override { RequestToFadeFrom(fadeTime, fadeDelay, fadeAmount); }
};

}  // namespace game
