#include "engine/core/clock.h"

#include <algorithm>

namespace rexo {

void Clock::beginFrame(float realDt) {
    // NaN and negative frame times count as none.
    realDt = realDt > 0 ? std::min(realDt, kMaxFrameTime) : 0.0f;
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
