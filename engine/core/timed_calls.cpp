/*
 * Keeps delayed and repeating calls in one unsorted list; run repeatedly picks the earliest due
 * one, updates its entry and then fires it. Cancelling only marks an entry, and run erases the
 * marked ones at its end, so entries never vanish under its loop.
 */
#include "engine/core/timed_calls.h"

#include <algorithm>

#include "engine/core/object.h"

namespace rexo {

void TimedCalls::add(Owner owner, std::string name, double now, float delay, float rate,
                     std::function<void()> fn) {
    // A negative delay counts as zero.
    calls_.push_back(
        {owner, std::move(name), now + std::max(0.0f, delay), rate, std::move(fn), nextOrder_++});
}

void TimedCalls::cancel(Owner owner, std::string_view name) {
    for (Call& c : calls_)
        if (c.owner == owner && c.name == name) c.cancelled = true;
}

void TimedCalls::cancelAll(Owner owner) {
    for (Call& c : calls_)
        if (c.owner == owner) c.cancelled = true;
}

bool TimedCalls::has(Owner owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.cancelled && c.owner == owner && c.name == name; });
}

void TimedCalls::run(double now) {
    if (running_) return;
    running_ = true;
    // Bounded so that a call rescheduling itself at no interval cannot hang the frame.
    for (int guard = 0; guard < 100000; ++guard) {
        int best = -1;
        for (int i = 0; i < static_cast<int>(calls_.size()); ++i) {
            const Call& c = calls_[i];
            if (c.cancelled || c.due > now) continue;
            // Calls due at the same time fire in the order they were scheduled.
            if (best < 0 || c.due < calls_[best].due ||
                (c.due == calls_[best].due && c.order < calls_[best].order))
                best = i;
        }
        if (best < 0) break;
        Call& c = calls_[best];
        if (!Object::resolve(c.owner.slot, c.owner.generation)) {
            c.cancelled = true;
            continue;
        }
        // Copied because the call may grow the list and move its entry. The entry is updated
        // before firing, so a cancel from inside the call holds.
        std::function<void()> fn = c.fn;
        // With rate 0.5, due 1.0 and now 2.2, the call fires for 1.0, 1.5 and 2.0 in this pass and
        // is left due at 2.5.
        if (c.rate < 0) {
            c.cancelled = true;
        } else {
            // A repetition at no interval fires once per frame.
            c.due = c.rate > 0 ? c.due + c.rate : now + 1e-9;
            c.order = nextOrder_++;
        }
        fn();  // may add or cancel calls; indices are not kept across it
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
    running_ = false;
}

}  // namespace rexo
