// Delivery of contact and trigger events. Everything is looked up again before each call, because a handler
// may destroy, switch off or change any object, including the one being told.
#include <array>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/rigidbody.h"

namespace rexo {
namespace {

// The objects told about a collider's contact: its own, and its body's when that is another one (else none).
std::array<Ref<GameObject>, 2> listeners(Collider& c) {
    std::array<Ref<GameObject>, 2> out{c.gameObject(), nullptr};
    if (Rigidbody* r = c.attachedRigidbody(); r && &r->gameObject() != &c.gameObject())
        out[1] = r->gameObject();
    return out;
}

template <class Call>
void tell(Collider& self, const Ref<Collider>& other, Call&& call) {
    for (const Ref<GameObject>& target : listeners(self)) {
        GameObject* go = target.get();
        if (!go) continue;
        std::vector<Ref<Behaviour>> behaviours;
        for (const auto& c : go->components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.emplace_back(b);
        for (const Ref<Behaviour>& ref : behaviours) {
            Behaviour* b = ref.get();
            Collider* o = other.get();
            if (!o) return;
            if (b && b->isActiveAndEnabled()) call(*b, *o);
        }
    }
}

void tellSide(const Ref<Collider>& selfRef, const Ref<Collider>& other, const ContactEvent& e, bool sideA) {
    Collider* self = selfRef.get();
    if (!self || !other) return;
    const Contact& c = e.contact;
    if (c.trigger) {
        tell(*self, other,
             [&](Behaviour& b, Collider& o) { e.enter ? b.OnTriggerEnter(o) : b.OnTriggerExit(o); });
        return;
    }
    float sign = sideA ? 1.0f : -1.0f;
    tell(*self, other, [&](Behaviour& b, Collider& o) {
        Collision info{o.gameObject(),           o, o.attachedRigidbody(), c.point, c.normal * sign,
                       c.relativeVelocity * sign};
        e.enter ? b.OnCollisionEnter(info) : b.OnCollisionExit(info);
    });
}

}  // namespace

void deliverContactEvents(const std::vector<ContactEvent>& events) {
    for (const ContactEvent& e : events) {
        tellSide(e.contact.a, e.contact.b, e, true);
        tellSide(e.contact.b, e.contact.a, e, false);
    }
}

}  // namespace rexo
