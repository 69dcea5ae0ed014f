#pragma once
// Owns started routines and resumes the ones whose wait is over.
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/routine.h"

namespace rexo {

class RoutineScheduler {
  public:
    ~RoutineScheduler();
    // Runs the routine until its first wait, then keeps it.
    RoutineHandle start(Routine routine, uint32_t ownerSlot, uint32_t ownerGen, uint32_t objectSlot,
                        uint32_t objectGen);
    void run(const Clock& clock);
    void stopOwner(uint32_t ownerSlot);
    void stopObject(uint32_t objectSlot);
    // Destroys every routine frame without resuming it.
    void clear();
    size_t size() const { return entries_.size(); }

    // The scheduler and clock that the running World uses (set by the World).
    static RoutineScheduler* current();
    static const Clock* currentClock();
    static void setCurrent(RoutineScheduler* s, const Clock* c);

  private:
    struct Entry {
        Routine::Handle handle;
        std::shared_ptr<RoutineState> state;
    };
    bool due(const RoutineState& s, const Clock& clock) const;
    void resume(Entry& e);
    std::vector<Entry> entries_;
    bool running_ = false;
};

}  // namespace rexo
