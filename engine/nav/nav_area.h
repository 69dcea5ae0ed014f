#pragma once
// Marks an object's box colliders as navigation geometry of an area (kNavNotWalkable for obstacles), for
// NavGeometry::addMarked. Objects without a box collider contribute a unit box scaled by their transform.
#include "engine/core/component.h"

namespace rexo {

class NavArea : public Component {
  public:
    int area = 0;
};

}  // namespace rexo
