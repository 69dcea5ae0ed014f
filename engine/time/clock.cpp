#include "engine/time/clock.h"

#include <algorithm>

namespace rexo {

void Clock::beginFrame(float realDt) {
    realDt = std::clamp(realDt, 0.0f, kMaxFrameTime);
    unscaledDeltaTime_ = realDt;
    unscaledTime_ += realDt;
    deltaTime_ = realDt * timeScale_;
    time_ += deltaTime_;
    accumulator_ += deltaTime_;
}

bool Clock::takeFixedStep() {
    // A small tolerance keeps 0.02 s steps from slipping a frame through float rounding.
    if (accumulator_ + 1e-7 < fixedDeltaTime_) {
        inFixedStep_ = false;
        return false;
    }
    accumulator_ -= fixedDeltaTime_;
    fixedTime_ += fixedDeltaTime_;
    inFixedStep_ = true;
    return true;
}

}  // namespace rexo
