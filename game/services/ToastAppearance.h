#pragma once
// The toast's appearance: it rises and fades in, stays a moment and fades out, in real time (toasts show
// while the game is paused too), then switches its object off. Switching the object on starts it again; the
// object hides itself when created.
#include "engine/core/behaviour.h"

namespace game {

class ToastAppearance : public rexo::Behaviour {
  public:
    static constexpr float FadeIn = 0.25f;
    static constexpr float Hold = 2.0f;
    static constexpr float FadeOut = 0.4f;
    static constexpr float Rise = 24.0f;  // canvas units risen while fading in

    // Seconds since the toast appeared.
    float Elapsed() const { return elapsed_; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    void Apply();

    float elapsed_ = 0;
    float restY_ = 0;
};

}  // namespace game
