/*
 * Adds and removes collision objects while keeping Bullet's own list in the sequence of order_.
 * Each object stores its place in order_ as user index 3, which makes removal a swap with the last
 * entry and serves as the sort key afterwards.
 */
#include "engine/physics/bullet_world.h"

#include <algorithm>

namespace rexo {

// A static rigid body is listed too; only static objects that are not bodies stay out.
bool BulletWorld::listed(const btCollisionObject& o) {
    return !o.isStaticObject() || btRigidBody::upcast(&o);
}

void BulletWorld::add(btCollisionObject& o, int group, int mask) {
    o.setUserIndex3(static_cast<int>(order_.size()));
    order_.push_back(&o);
    if (auto* body = btRigidBody::upcast(&o)) {
        addRigidBody(body, group, mask);
    } else if (listed(o)) {
        addCollisionObject(&o, group, mask);
    } else {
        // As btCollisionWorld::addCollisionObject does, without the list.
        btVector3 lo, hi;
        o.getCollisionShape()->getAabb(o.getWorldTransform(), lo, hi);
        o.setBroadphaseHandle(getBroadphase()->createProxy(lo, hi, o.getCollisionShape()->getShapeType(), &o,
                                                           group, mask, getDispatcher()));
    }
}

void BulletWorld::remove(btCollisionObject& o) {
    bool wasListed = listed(o);
    if (wasListed) {
        removeCollisionObject(&o);
    } else if (btBroadphaseProxy* proxy = o.getBroadphaseHandle()) {
        // Overlapping pairs point at the proxy, so they are cleared before it is destroyed.
        getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(proxy, getDispatcher());
        getBroadphase()->destroyProxy(proxy, getDispatcher());
        o.setBroadphaseHandle(nullptr);
    }
    int at = o.getUserIndex3();
    btCollisionObject* last = order_.back();
    order_[at] = last;
    last->setUserIndex3(at);
    order_.pop_back();
    o.setUserIndex3(-1);
    // Moving an unlisted object changes nothing in Bullet's list. But with static S and bodies A,
    // B in order_, removing S puts B at 0 before A at 1, so the list must be sorted again.
    if (wasListed || (last != &o && listed(*last))) restoreOrder();
}

void BulletWorld::restoreOrder() {
    if (m_collisionObjects.size() == 0) return;
    btCollisionObject** first = &m_collisionObjects[0];
    std::sort(first, first + m_collisionObjects.size(),
              [](const btCollisionObject* a, const btCollisionObject* b) {
                  return a->getUserIndex3() < b->getUserIndex3();
              });
    // Bullet finds an object in its list by this index when removing it, so it must match the new
    // place.
    for (int i = 0; i < m_collisionObjects.size(); ++i) m_collisionObjects[i]->setWorldArrayIndex(i);
}

}  // namespace rexo
