/*
 * Turns clock time into the weight a tween applies. step() measures from the creation time plus
 * the delay instead of summing frames, so a delay chained after creation still counts; progress()
 * finds the place within the current leg, and ease() bends it.
 */
#include "engine/tween/tween.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"

namespace rexo {
namespace {
// Sums of fixed frame times drift by rounding; a tween counts as reached within this much time.
constexpr double kTimeSlack = 1e-6;
}  // namespace

Tween& Tween::setDelay(float seconds) {
    delay_ = seconds < 0 ? 0 : seconds;
    return *this;
}

Tween& Tween::setEase(Ease curve) {
    ease_ = curve;
    return *this;
}

Tween& Tween::setLoop(LoopType type, int cycles) {
    loop_ = type;
    cycles_ = type == LoopType::None ? 1 : cycles;
    return *this;
}

Tween& Tween::setOnComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return *this;
}

Tween& Tween::setRealTime(bool on) {
    realTime_ = on;
    return *this;
}

void Tween::attach(GameObject& owner, const Clock& clock) {
    owner_ = Ref<GameObject>(owner);
    createdAt_ = clock.time();
    createdAtReal_ = clock.unscaledTime();
}

Tween::Progress Tween::progress(double elapsed) const {
    bool pingPong = loop_ == LoopType::PingPong;
    double legs = cycles_ < 1 ? INFINITY : double(cycles_) * (pingPong ? 2 : 1);
    double passed = duration_ > 0 ? (elapsed + kTimeSlack) / duration_ : INFINITY;
    if (passed >= legs) return {pingPong ? 0.0f : 1.0f, true};
    double leg = std::floor(passed);
    float t = static_cast<float>(std::fmax(0.0, passed - leg));
    bool returning = pingPong && std::fmod(leg, 2.0) == 1.0;
    return {returning ? 1.0f - t : t, false};
}

bool Tween::step(const Clock& clock) {
    GameObject* owner = owner_.get();
    if (!owner || finished_) return false;
    double now = realTime_ ? clock.unscaledTime() : clock.time();
    double start = (realTime_ ? createdAtReal_ : createdAt_) + delay_;
    if (now + kTimeSlack < start) return true;
    if (!begun_) {
        begun_ = true;
        begin(*owner);
    }
    Progress p = progress(std::fmax(0.0, now - start));
    apply(*owner, ease(ease_, p.t));
    if (finished_) return false;  // cancelled by its own callback
    if (p.done) complete();
    return !p.done;
}

// finished_ is set first, so the callback already sees the tween as over.
void Tween::complete() {
    finished_ = true;
    if (auto fn = std::move(onComplete_)) fn();
}

}  // namespace rexo
