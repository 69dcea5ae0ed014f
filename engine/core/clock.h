#pragma once
// The frame clock: scaled and unscaled time, time scale and the fixed step.
#include <cstdint>

namespace rexo {

class Clock {
  public:
    static constexpr float kMaxFrameTime = 0.1f;  // a slow frame slows the game instead of spiralling

    void beginFrame(float realDt);

    double time() const { return time_; }
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    double unscaledTime() const { return unscaledTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double fixedTime() const { return fixedTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s > 0 ? s : 0; }  // NaN and negatives freeze
    uint64_t frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }

    // Fixed steps due this frame; each call consumes one, and the last (false) ends the fixed-step phase.
    bool takeFixedStep();
    void endFrame() { ++frameCount_; }

  private:
    double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0;
    float deltaTime_ = 0, unscaledDeltaTime_ = 0;
    float timeScale_ = 1, fixedDeltaTime_ = 0.02f;
    double accumulator_ = 0;
    uint64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace rexo
