/*
 * Drives coroutines from one list of entries: start runs a routine to its first wait, and each run
 * pass resumes those whose wait is over. An awaiter writes the wait into the routine's shared
 * state, due reads it back, and resume clears it before continuing. Ending or stopping a routine
 * only sets a flag there; the frame is destroyed later. The awaiters find the scheduler and clock
 * through two globals, so setCurrent comes before timed waits and nested routines.
 */
#include <cstdio>
#include <exception>

#include "engine/core/object.h"
#include "engine/core/routine_scheduler.h"

namespace rexo {
namespace {
RoutineScheduler* gScheduler = nullptr;
const Clock* gClock = nullptr;
}  // namespace

// Rethrows to learn the type and swallows the exception, so one failing routine does not end the
// pass. Setting finished releases whoever waits for it.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "routine failed: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "routine failed\n");
    }
    state->finished = true;
}

void detail::WaitAwaiter::await_suspend(Routine::Handle h) {
    RoutineState& s = *h.promise().state;
    s.wait = kind;
    const Clock* clock = RoutineScheduler::currentClock();
    s.frame = clock ? clock->frameCount() : 0;
    // The end is stored as an absolute time: half a second asked for at time 10 is due at 10.5.
    if (kind == RoutineState::Wait::Seconds) s.until = (clock ? clock->time() : 0) + seconds;
    if (kind == RoutineState::Wait::RealSeconds) s.until = (clock ? clock->unscaledTime() : 0) + seconds;
    s.condition = std::move(condition);
}

void RoutineHandle::Awaiter::await_suspend(Routine::Handle h) {
    RoutineState& s = *h.promise().state;
    s.wait = RoutineState::Wait::Until;
    auto t = target;
    // Holds the target's shared state, which outlives its entry in the scheduler.
    s.condition = [t] { return t->finished || t->stopped; };
}

bool Routine::Awaiter::await_suspend(Handle parent) {
    RoutineState& ps = *parent.promise().state;
    RoutineScheduler* sched = RoutineScheduler::current();
    if (!sched || !child.handle_) return false;
    // The child gets the parent's owner and object, so stopping either reaches both routines.
    RoutineHandle h =
        sched->start(std::move(child), ps.ownerSlot, ps.ownerGeneration, ps.objectSlot, ps.objectGeneration);
    if (!h.running()) return false;  // ended at once: carry on without suspending
    ps.wait = RoutineState::Wait::Until;
    // The child's entry lies behind the parent's, so when the child ends during a pass the parent
    // was already checked and continues in the next one.
    ps.condition = [h] { return !h.running(); };
    return true;
}

RoutineScheduler* RoutineScheduler::current() {
    return gScheduler;
}
const Clock* RoutineScheduler::currentClock() {
    return gClock;
}
void RoutineScheduler::setCurrent(RoutineScheduler* s, const Clock* c) {
    gScheduler = s;
    gClock = c;
}

RoutineScheduler::~RoutineScheduler() {
    clear();
}

void RoutineScheduler::clear() {
    for (Entry& e : entries_)
        if (e.handle) e.handle.destroy();
    entries_.clear();
}

RoutineHandle RoutineScheduler::start(Routine routine, uint32_t ownerSlot, uint32_t ownerGen,
                                      uint32_t objectSlot, uint32_t objectGen) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    auto state = h.promise().state;
    state->ownerSlot = ownerSlot, state->ownerGeneration = ownerGen;
    state->objectSlot = objectSlot, state->objectGeneration = objectGen;
    entries_.push_back({h, state});
    Entry e = entries_.back();  // a copy: the routine may start others and grow the list
    resume(e);
    return RoutineHandle(state);
}

void RoutineScheduler::resume(Entry& e) {
    RoutineState& s = *e.state;
    if (s.stopped || s.finished) return;
    // Cleared before resuming, because the routine sets its next wait while it runs.
    s.wait = RoutineState::Wait::None;
    s.condition = nullptr;
    e.handle.resume();
    if (e.handle.done()) s.finished = true;
}

bool RoutineScheduler::due(const RoutineState& s, const Clock& clock) const {
    switch (s.wait) {
        case RoutineState::Wait::None:
            return true;
        case RoutineState::Wait::Frame:
            // A wait begun in frame 7 is over from frame 8 on.
            return clock.frameCount() > s.frame;
        case RoutineState::Wait::Seconds:
            return clock.time() >= s.until;
        case RoutineState::Wait::RealSeconds:
            return clock.unscaledTime() >= s.until;
        case RoutineState::Wait::Until:
            return !s.condition || s.condition();
    }
    return true;
}

void RoutineScheduler::run(const Clock& clock) {
    // A nested pass could destroy the frame of a routine that is still executing.
    if (running_) return;
    running_ = true;
    size_t count = entries_.size();  // routines started during this pass wait for the next one
    for (size_t i = 0; i < count; ++i) {
        RoutineState& s = *entries_[i].state;
        if (s.finished || s.stopped) continue;
        // The generation also catches an owner whose slot has been reused.
        if (!Object::resolve(s.ownerSlot, s.ownerGeneration)) {
            s.stopped = true;
            continue;
        }
        if (!due(s, clock)) continue;
        Entry e = entries_[i];  // a copy: the routine may start others and grow the list
        resume(e);
    }
    // Frames go only after the loop, so a routine that stops itself still runs on to its next
    // wait.
    for (Entry& e : entries_)
        if (e.state->finished || e.state->stopped) {
            e.handle.destroy();
            e.handle = {};
        }
    std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
    running_ = false;
}

void RoutineScheduler::stopOwner(uint32_t ownerSlot) {
    // Compares the slot alone, so it must be called before another object takes that slot.
    for (Entry& e : entries_)
        if (e.state->ownerSlot == ownerSlot) e.state->stopped = true;
}

void RoutineScheduler::stopObject(uint32_t objectSlot) {
    for (Entry& e : entries_)
        if (e.state->objectSlot == objectSlot) e.state->stopped = true;
}

}  // namespace rexo
