#pragma once
// Bullet's dynamics world with the static colliders kept out of its object list. Bullet walks that list in
// every step (bounds, kinematic states, islands), and a city holds thousands of props that never move by
// themselves: those live in the broadphase only.
//
// The list keeps the order it would have with them in it. Bullet removes an object by moving the last one
// into its place, and the order of the list decides the order of the islands and so of the solver's work;
// `order_` is the full list, and the objects Bullet lists are kept in its sequence.
#include <btBulletDynamicsCommon.h>

#include <vector>

namespace rexo {

class BulletWorld : public btDiscreteDynamicsWorld {
  public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // Every collision object and rigid body goes in and out through these.
    void add(btCollisionObject& o, int group, int mask);
    void remove(btCollisionObject& o);

  private:
    // Bodies and moving colliders are in Bullet's list; static colliders are not.
    static bool listed(const btCollisionObject& o);
    void restoreOrder();

    std::vector<btCollisionObject*> order_;  // each object's place here is its user index 3
};

}  // namespace rexo
