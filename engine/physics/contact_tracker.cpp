/*
 * Turns the touching points of a step into enter and exit events. Contacts arrive through gather
 * or directly through touch, which stamps one entry per pair with the current step and queues an
 * enter when the pair is new. finishStep then reports the entries with an older stamp as exits and
 * advances the counter, so it must run after all of the step's touches.
 */
#include "engine/physics/contact_tracker.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/pair_rules.h"
#include "engine/physics/rigidbody.h"

namespace rexo {
void ContactTracker::gather(btDispatcher& dispatcher) {
    for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0, points = m->getNumContacts(); j < points; ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            Collider* a = colliderOf(*m->getBody0(), p.m_index0);
            Collider* b = colliderOf(*m->getBody1(), p.m_index1);
            if (a && b)
                touch(*a, *b, bt::vec((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f),
                      bt::vec(p.m_normalWorldOnB));
        }
    }
}

void ContactTracker::touch(Collider& a, Collider& b, Vec3 point, Vec3 normal) {
    // Ordering the ids makes both argument orders meet in one entry: colliders 7 and 3 give key
    // {3, 7} either way.
    Key key = a.id_ < b.id_ ? Key{a.id_, b.id_} : Key{b.id_, a.id_};
    auto [it, added] = pairs_.try_emplace(key);
    it->second.step = step_;
    // A pair already known only has its stamp renewed, so its exit later carries the contact of
    // its first touch.
    if (!added) return;
    auto velocity = [](const Collider& c) {
        const Rigidbody* r = c.attachedRigidbody();
        return r ? r->preStepVelocity_ : Vec3{};
    };
    it->second.contact = {a, b, point, normal, velocity(a) - velocity(b), a.isTrigger() || b.isTrigger()};
    ++a.pairs_;
    ++b.pairs_;
    enters_.push_back({it->second.contact, true});
}

std::vector<ContactEvent> ContactTracker::finishStep() {
    std::vector<ContactEvent> events = std::move(enters_);
    enters_.clear();
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.step == step_) {
            ++it;
            continue;
        }
        events.push_back({it->second.contact, false});
        it = drop(it);
    }
    ++step_;
    return events;
}

ContactTracker::Pairs::iterator ContactTracker::drop(Pairs::iterator it) {
    for (Collider* c : {it->second.contact.a.get(), it->second.contact.b.get()})
        if (c) --c->pairs_;
    return pairs_.erase(it);
}

void ContactTracker::forget(Collider& c) {
    // Most colliders touch nothing; only those that do need the search.
    for (auto it = pairs_.begin(); it != pairs_.end() && c.pairs_ > 0;)
        it = it->first.low == c.id_ || it->first.high == c.id_ ? drop(it) : std::next(it);
}

}  // namespace rexo
