#pragma once
// Which collision objects may form a pair, beyond the layer matrix. Internal to the physics module.
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

class btCollisionObject;

namespace rexo {

class Collider;
class Rigidbody;

// What Bullet's collision objects stand for (their user index); the user pointer is the Collider or the
// Rigidbody.
enum ObjectKind : int { kColliderObject = 1, kBodyObject = 2 };

struct PairSide {
    const Rigidbody* body = nullptr;
    bool trigger = false;
    bool dynamic = false;
};

PairSide pairSide(const btCollisionObject& o);
// The collider behind a hit or contact point: compound bodies name their child shape by index.
Collider* colliderOf(const btCollisionObject& o, int childIndex);
// Solid pairs need a dynamic body; trigger pairs need a body on either side; nothing pairs with its own body.
bool pairAllowed(const PairSide& a, const PairSide& b);
// The layer test on the broadphase filter fields, both ways.
inline bool layersMeet(const btBroadphaseProxy& a, const btBroadphaseProxy& b) {
    return (a.m_collisionFilterGroup & b.m_collisionFilterMask) &&
           (b.m_collisionFilterGroup & a.m_collisionFilterMask);
}

class PairFilter : public btOverlapFilterCallback {
  public:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

}  // namespace rexo
