#pragma once
// The flight of a reward marker: shown at once, it flies to one of two places by the score display (named
// in viewport coordinates of its parent's rectangle), fades out on the way, and is removed 5 s after it
// started, whether or not its flight has ended.
#include "engine/core/behaviour.h"
#include "engine/math/vec.h"

namespace game {

class TextUPtween : public rexo::Behaviour {
  public:
    static constexpr rexo::Vec2 kTarget1{0.615f, 0.9175f};
    static constexpr rexo::Vec2 kTarget2{0.405f, 0.925f};
    static constexpr float kFlightDelay = 0.01f, kFlightTime = 1.0f;
    static constexpr float kFadeDelay = 0.5f, kFadeTime = 0.5f;
    static constexpr float kLifetime = 5.0f;

    // Which flight the marker takes: the first when Is_Pos1, else the second when Is_Pos2, else none.
    bool Is_Pos1 = false;
    bool Is_Pos2 = false;

  protected:
    void Start() override;
};

}  // namespace game
