/*
 * Decides which Bullet objects may pair and traces a hit back to its collider. The broadphase
 * filter tests the layers first, then reduces each object to a PairSide through its user index and
 * pointer, and lets pairAllowed judge the two sides.
 */
#include "engine/physics/pair_rules.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace rexo {

PairSide pairSide(const btCollisionObject& o) {
    if (o.getUserIndex() == kBodyObject) {
        auto* body = static_cast<const Rigidbody*>(o.getUserPointer());
        return {body, false, !body->isKinematic()};
    }
    auto* c = static_cast<const Collider*>(o.getUserPointer());
    const Rigidbody* body = c->attachedRigidbody();
    return {body, c->isTrigger(), body && !body->isKinematic() && !c->isTrigger()};
}

Collider* colliderOf(const btCollisionObject& o, int childIndex) {
    const btCollisionShape* s = o.getCollisionShape();
    if (s && s->isCompound()) {
        auto* compound = static_cast<const btCompoundShape*>(s);
        // Only a compound looks at the index, so callers may pass -1 for a plain shape; a compound
        // with an index out of range yields null.
        if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
        s = compound->getChildShape(childIndex);
    }
    return s ? static_cast<Collider*>(s->getUserPointer()) : nullptr;
}

bool pairAllowed(const PairSide& a, const PairSide& b) {
    // Two sides without a body do not count as sharing one, hence the null test.
    if (a.body && a.body == b.body) return false;
    if (a.trigger || b.trigger) return a.body || b.body;
    return a.dynamic || b.dynamic;
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    if (!layersMeet(*a, *b)) return false;
    return pairAllowed(pairSide(*static_cast<btCollisionObject*>(a->m_clientObject)),
                       pairSide(*static_cast<btCollisionObject*>(b->m_clientObject)));
}

}  // namespace rexo
