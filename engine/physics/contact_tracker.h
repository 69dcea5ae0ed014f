#pragma once
// Keeps one entry per touching collider pair and turns the pairs of each step into enter and exit events.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vec.h"

class btDispatcher;

namespace rexo {

class Collider;

struct Contact {
    Ref<Collider> a, b;
    Vec3 point;
    Vec3 normal;            // from b towards a
    Vec3 relativeVelocity;  // a's velocity minus b's, before the step
    bool trigger = false;
};

struct ContactEvent {
    Contact contact;
    bool enter = true;
};

class ContactTracker {
  public:
    // Records the touching pairs of Bullet's contact manifolds for the current step.
    void gather(btDispatcher& dispatcher);
    // Records one pair for the current step (sweeps use it for contacts Bullet did not see).
    void touch(Collider& a, Collider& b, Vec3 point, Vec3 normal);
    // Ends the step: pairs new in it enter, pairs missing from it exit.
    std::vector<ContactEvent> finishStep();
    // Drops the pairs of a collider that left the world; they send no exit.
    void forget(Collider& c);
    size_t pairCount() const { return pairs_.size(); }

  private:
    struct Key {
        uint64_t low, high;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const { return k.low * 0x9e3779b97f4a7c15ull ^ k.high; }
    };
    struct Entry {
        Contact contact;
        uint64_t step;
    };
    using Pairs = std::unordered_map<Key, Entry, KeyHash>;
    Pairs::iterator drop(Pairs::iterator it);

    Pairs pairs_;
    std::vector<ContactEvent> enters_;
    uint64_t step_ = 1;
};

// Sends each event to the behaviours of both colliders' objects (and of their bodies' objects).
void deliverContactEvents(const std::vector<ContactEvent>& events);

}  // namespace rexo
