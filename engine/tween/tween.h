#pragma once
// One running tween. Made by the functions of engine/tween/tweens.h, owned by the TweenSystem of the owner's
// world and dropped with its owner object. Setters chain and are meant to be called right after creation:
//
//   tween::moveLocalFrom(panel, {0, 1000, 0}, 0.4f).setEase(Ease::Spring).setDelay(0.2f);
//
// Timing rules:
//   - the tween waits its delay, then reads its start value (move-from and scale-from set theirs at
//   creation);
//   - it runs on scaled time (frozen at time scale 0) unless setRealTime() is called;
//   - a cycle of a ping-pong loop is there and back, each leg lasting the duration; the way back mirrors the
//   curve;
//   - the completion callback runs once, after the last cycle; cancelling never runs it.
// Keep a Ref<Tween> to reach a tween later; it reads null once the tween has been dropped.
#include <functional>

#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace rexo {

class Clock;
class GameObject;

enum class LoopType { None, Restart, PingPong };

class Tween : public Object {
  public:
    Tween& setDelay(float seconds);
    Tween& setEase(Ease curve);
    // cycles < 1 loops for ever.
    Tween& setLoop(LoopType type, int cycles = 0);
    Tween& setOnComplete(std::function<void()> fn);
    Tween& setRealTime(bool on = true);

    void cancel() { finished_ = true; }
    bool finished() const { return finished_; }
    GameObject* owner() const { return owner_.get(); }

  protected:
    explicit Tween(float duration) : duration_(duration) {}
    // Reads start values when the delay is over.
    virtual void begin(GameObject&) {}
    // Applies the eased weight: 0 is the start value, 1 the end value (spring and punch leave 0..1).
    virtual void apply(GameObject& owner, float weight) = 0;

  private:
    friend class TweenSystem;
    struct Progress {
        float t;
        bool done;
    };
    void attach(GameObject& owner, const Clock& clock);
    // Advances to the clock's time; returns false once the tween is over (or was cancelled).
    bool step(const Clock& clock);
    Progress progress(double elapsed) const;
    void complete();

    Ref<GameObject> owner_;
    float duration_;
    float delay_ = 0;
    Ease ease_ = Ease::OutExpo;
    LoopType loop_ = LoopType::None;
    int cycles_ = 1;
    bool realTime_ = false;
    bool begun_ = false;
    bool finished_ = false;
    double createdAt_ = 0, createdAtReal_ = 0;
    std::function<void()> onComplete_;
};

}  // namespace rexo
